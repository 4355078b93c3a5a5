#pragma once
#include <map>
#include <string>

namespace server {

// The parts of a multipart upload: text fields by name and the one picture.
struct UploadForm {
    std::map<std::string, std::string> fields;
    std::string file;
    bool hasFile = false;

    const std::string* field(const std::string& name) const {
        auto it = fields.find(name);
        return it == fields.end() ? nullptr : &it->second;
    }
};

}  // namespace server
