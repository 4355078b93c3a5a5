#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine::render {

// A picture's rows in order, straight RGBA, a few at a time: what a texture is filled from when
// its whole decoded picture is never to stand beside its storage.
class RowSource {
  public:
    virtual ~RowSource() = default;
    // Called once, on the thread that reads the rows, before anything else; false when there are
    // no rows to read.
    virtual bool open() = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // The next `rows` rows into `rgba` (width * 4 bytes each); false on a fault, after which
    // nothing more is read.
    virtual bool read(uint8_t* rgba, int rows) = 0;
};

// The rows of a PNG file, inflated as they are read, the file with them; open() fails for a file
// that is no PNG whose rows can come one at a time (interlaced, unreadable, too large).
class PngRows : public RowSource {
  public:
    explicit PngRows(std::string path) : _path(std::move(path)) {}
    ~PngRows() override;
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;

    bool open() override;
    int width() const override { return _width; }
    int height() const override { return _height; }
    bool read(uint8_t* rgba, int rows) override;

  private:
    // Reads the header and sets the transforms to straight 8-bit RGBA; false when it cannot.
    bool start();

    std::string _path;
    std::ifstream _in;      // read as the rows need it: the file is never held whole
    void* _png = nullptr;   // png_structp
    void* _info = nullptr;  // png_infop
    int _width = 0, _height = 0, _rowsRead = 0;
    bool _failed = false;

    friend struct PngRowsAccess;
};

}  // namespace engine::render
