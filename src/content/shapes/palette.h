#pragma once

#include <map>
#include <string>

#include "content/data/data_node.h"

namespace lanternfall {

/// Colours by name. In data a colour is "name" or "#rrggbb", and either may be followed by a brightness:
/// "wood*0.8".
class Palette {
public:
    /// Takes an object of names and colours, or an absent node. Its colours may use the names known so far.
    void Add(const DataNode& colors);
    Color Read(const DataNode& color) const;
    Color Read(const DataNode& color, Color fallback) const { return color ? Read(color) : fallback; }
    bool Has(std::string_view name) const { return colors_.contains(name); }
    /// Adds every name that `Read` finds from now on to `names`, also through copies; null stops it.
    void NoteNamesIn(std::vector<std::string>* names) { noted_ = names; }

private:
    std::map<std::string, Color, std::less<>> colors_;
    std::vector<std::string>* noted_ = nullptr;
};

}  // namespace lanternfall
