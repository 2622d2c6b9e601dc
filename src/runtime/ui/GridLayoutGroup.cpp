/*
 * Measures and places equal cells, using the constraint to settle how many columns and rows there
 * are. The width is reported first, from the constraint or a roughly square guess; the height then
 * follows from the width the group was actually given. Placement therefore waits for the vertical
 * pass, when both sides of the rectangle are known.
 */
#include "runtime/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "runtime/core/GameObject.h"

namespace tritile {

namespace {

// Rounds up for counts of zero or more: 7 children in lines of 3 take (7 + 2) / 3 = 3 lines.
int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : a;
}

// How many cells of `cell` with `gap` between them fit into `room`.
int FitCount(float room, float cell, float gap) {
    if (cell + gap <= 0) return INT_MAX;
    // A line of cells has one gap fewer than cells, so a gap is added to the room before dividing:
    // room 320, cell 100 and gap 10 give 330.001 / 110, so 3. The 0.001 keeps rounding error from
    // losing a cell that fits exactly.
    return std::max(1, static_cast<int>(std::floor((room + gap + 0.001f) / (cell + gap))));
}

}  // namespace

int GridLayoutGroup::count() const {
    return static_cast<int>(Children().size());
}

void GridLayoutGroup::CalculateLayout(int axis) {
    const int n = count();
    const int fixed = std::max(1, constraintCount);
    int minCells = 1, preferredCells = 1;
    if (axis == 0) {
        if (constraint == Constraint::FixedColumnCount) {
            minCells = preferredCells = fixed;
        } else if (constraint == Constraint::FixedRowCount) {
            minCells = preferredCells = CeilDiv(n, fixed);
        } else {
            // Prefers a roughly square grid: 10 children ask for 4 columns, while the minimum
            // stays at one.
            preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
    } else {
        if (constraint == Constraint::FixedColumnCount) {
            minCells = CeilDiv(n, fixed);
        } else if (constraint == Constraint::FixedRowCount) {
            minCells = fixed;
        } else {
            const int columns = FitCount(Size(0) - PaddingAlong(0), cellSize.x, spacing.x);
            minCells = CeilDiv(n, columns);
        }
        preferredCells = minCells;
    }
    const float cell = axis == 0 ? cellSize.x : cellSize.y, gap = axis == 0 ? spacing.x : spacing.y;
    // Each cell brings a gap and the last gap is taken back: 3 cells of 100 with gap 10 need 320
    // plus padding.
    const auto length = [&](int cells) { return PaddingAlong(axis) + (cell + gap) * cells - gap; };
    SetTotals(axis, length(minCells), length(preferredCells), 0);
}

void GridLayoutGroup::SetLayout(int axis) {
    // Both axes are placed at once, when the width is known; the horizontal pass only sizes the cells.
    const auto children = Children();
    const int n = static_cast<int>(children.size());
    if (axis == 0) {
        // The position 0 is provisional and the vertical pass replaces it. The width has to be
        // right already, because groups inside the cells arrange their own children along this
        // axis first.
        for (GameObject* child : children) SetChildAlongAxis(*child, 0, 0, cellSize.x);
        return;
    }
    // An empty group would give the clamps below an upper bound of 0, under their lower bound of
    // 1.
    if (n == 0) return;
    int columns = 1, rows = 1;
    const int fixed = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        columns = fixed;
        rows = CeilDiv(n, columns);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = fixed;
        columns = CeilDiv(n, rows);
    } else {
        columns = FitCount(Size(0) - PaddingAlong(0), cellSize.x, spacing.x);
        rows = FitCount(Size(1) - PaddingAlong(1), cellSize.y, spacing.y);
    }

    const bool rowsFirst = startAxis == Axis::Horizontal;
    const int perLine = std::max(1, rowsFirst ? columns : rows);
    int usedColumns, usedRows;
    if (rowsFirst) {
        // Columns that no child reaches are dropped, so alignment works on the cells in use: 2
        // children where 5 columns fit count as 2 columns.
        usedColumns = std::clamp(columns, 1, n);
        usedRows = std::clamp(rows, 1, CeilDiv(n, perLine));
    } else {
        usedRows = std::clamp(rows, 1, n);
        usedColumns = std::clamp(columns, 1, CeilDiv(n, perLine));
    }
    const float requiredX = usedColumns * cellSize.x + (usedColumns - 1) * spacing.x;
    const float requiredY = usedRows * cellSize.y + (usedRows - 1) * spacing.y;
    const float startX = StartOffset(0, requiredX), startY = StartOffset(1, requiredY);
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;

    for (int i = 0; i < n; ++i) {
        int column = rowsFirst ? i % perLine : i / perLine;
        int row = rowsFirst ? i / perLine : i % perLine;
        // Mirrors within the used cells: with 3 used columns, child 0 moves from column 0 to
        // column 2.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        SetChildAlongAxis(*children[i], 0, startX + (cellSize.x + spacing.x) * column, cellSize.x);
        SetChildAlongAxis(*children[i], 1, startY + (cellSize.y + spacing.y) * row, cellSize.y);
    }
}

}  // namespace tritile
