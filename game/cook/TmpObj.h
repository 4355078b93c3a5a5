#pragma once

#include <map>
#include <string>
#include <vector>

namespace game::cook {

// The scratch object of one dish: a choice a step writes for a later step of the same dish
// ("sauce", "deco", "side"). Nothing in it outlives the dish.
class TmpObj {
  public:
    bool has(const std::string& key) const { return _values.count(key) > 0; }
    // The first value of the key, or `fallback` when it is unset or empty.
    int getInt(const std::string& key, int fallback = 0) const {
        auto it = _values.find(key);
        return it == _values.end() || it->second.empty() ? fallback : it->second.front();
    }
    void setInt(const std::string& key, int v) { _values[key] = {v}; }
    const std::vector<int>& getList(const std::string& key) const {
        static const std::vector<int> none;
        auto it = _values.find(key);
        return it == _values.end() ? none : it->second;
    }
    void setList(const std::string& key, std::vector<int> v) { _values[key] = std::move(v); }
    void push(const std::string& key, int v) { _values[key].push_back(v); }
    void clear() { _values.clear(); }

  private:
    std::map<std::string, std::vector<int>> _values;
};

}  // namespace game::cook
