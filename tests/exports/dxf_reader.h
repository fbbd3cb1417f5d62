// A minimal reading of the DXF files the writer makes, for the tests: the
// group pairs, and the entities with their layer and values.
#pragma once

#include <map>
#include <string>
#include <vector>

struct DxfEntity {
    std::string type;                                         // LINE, POINT, TEXT
    std::string layer;                                        // group 8
    std::vector<std::pair<std::string, std::string>> groups;  // code (as written) and value, after the type
    std::string Value(const std::string& code) const {
        for (const auto& [c, v] : groups)
            if (c == code) return v;
        return "";
    }
};

// The entities between "ENTITIES" and "ENDSEC"; lines split at CR LF.
inline std::vector<DxfEntity> DxfEntities(const std::string& file) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < file.size();) {
        const std::size_t end = file.find("\r\n", start);
        if (end == std::string::npos) break;
        lines.push_back(file.substr(start, end - start));
        start = end + 2;
    }
    std::vector<DxfEntity> entities;
    bool inside = false;
    for (std::size_t k = 0; k + 1 < lines.size(); k += 2) {
        const std::string& code = lines[k];
        const std::string& value = lines[k + 1];
        if (code == "  2" && value == "ENTITIES") inside = true;
        if (!inside) continue;
        if (code == "  0") {
            if (value == "ENDSEC") break;
            entities.push_back({value, "", {}});
        } else if (!entities.empty()) {
            if (code == "  8") entities.back().layer = value;
            entities.back().groups.emplace_back(code, value);
        }
    }
    return entities;
}

// "TYPE LAYER" -> number of entities.
inline std::map<std::string, int> DxfCounts(const std::vector<DxfEntity>& entities) {
    std::map<std::string, int> counts;
    for (const DxfEntity& e : entities) counts[e.type + " " + e.layer] += 1;
    return counts;
}
