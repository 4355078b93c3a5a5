#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Owner.h"
#include "engine/display/Image.h"
#include "engine/media/Bitmap.h"

namespace game::util {

// Reads one picture into an image its caller owns, keeping the bitmap for saving. Nothing
// reaches the image once it or the loader is gone.
class ImageLoader : public engine::core::Owner {
  public:
    ImageLoader(const std::string& address, std::shared_ptr<engine::display::Image> image);
    // The loaded bitmap; none before it arrives and after a failure.
    const std::optional<engine::media::Bitmap>& getBitData() const { return _bitmap; }

  private:
    std::weak_ptr<engine::display::Image> _image;
    std::optional<engine::media::Bitmap> _bitmap;
};

}  // namespace game::util
