#pragma once
// Save entries that have not reached the store yet. A save point writes them together with its own entries in
// one transaction; when the store refuses (a full disk) everything is kept here for the next save point, the
// newer value of a key replacing the older.
#include <string>

#include "runtime/platform/KeyValueStore.h"

namespace tritile {

class PendingWrites {
  public:
    void Add(const std::string& key, const std::string& value);
    // True when what waited and `entries` are stored; false leaves all of it waiting.
    bool Flush(KeyValueStore& store, const KeyValueStore::Entries& entries = {});
    bool empty() const { return waiting_.empty(); }
    const KeyValueStore::Entries& waiting() const { return waiting_; }

  private:
    KeyValueStore::Entries waiting_;
};

}  // namespace tritile
