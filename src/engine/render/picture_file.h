// Reads and writes PNG and JPEG. Damaged or truncated data throws an Error that starts with `name`.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/render/bitmap.h"

namespace quillabo {

/// The picture's area, from its header alone. Checks that the data's end marker is there.
PixelRect MeasurePicture(std::string_view bytes, std::string_view name);
Bitmap DecodePicture(std::string_view bytes, std::string_view name);
Bitmap LoadPicture(const std::filesystem::path& file);
/// A region of an atlas page as the art build writes it: the pixels of a `Bitmap`, compressed with Zstandard.
Bitmap LoadPagePixels(const std::filesystem::path& file, int pageWidth, const PixelRect& region);

std::string EncodePng(const Bitmap& bitmap);
/// JPEG has no alpha: the picture is laid over white. `quality` runs from 1 to 100.
std::string EncodeJpeg(const Bitmap& bitmap, int quality = 75);
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace quillabo
