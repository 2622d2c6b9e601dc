#pragma once
// The save: string values by string key. Every write is durable once Set or Remove returns.
#include <string>

namespace tritile {

class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;

    // The value stored under `key`, or "" when there is none.
    virtual std::string Get(const std::string& key) const = 0;
    virtual void Set(const std::string& key, const std::string& value) = 0;
    virtual bool Has(const std::string& key) const = 0;
    virtual void Remove(const std::string& key) = 0;
};

}  // namespace tritile
