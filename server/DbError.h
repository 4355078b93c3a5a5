#pragma once
#include <stdexcept>
#include <string>

namespace server {

// A database failure; the request that met it is answered with an internal error.
class DbError : public std::runtime_error {
  public:
    explicit DbError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace server
