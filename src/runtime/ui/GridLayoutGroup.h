#pragma once
// Children in cells of one size, filling rows (or columns) from a start corner. The number of columns is
// fixed, follows from a fixed number of rows, or (flexible) is as many as fit the group's width.
#include "runtime/core/Math.h"
#include "runtime/ui/LayoutGroup.h"

namespace tritile {

class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };  // fill rows first, or columns first
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayout(int axis) override;
    void SetLayout(int axis) override;

  private:
    int count() const;
};

}  // namespace tritile
