// The index that the art build writes for each atlas: which picture is where on which page. It holds no pixels.
#pragma once

#include <map>

#include "engine/render/sprite.h"

namespace quillabo {

struct XmlNode;

class Atlas {
public:
    struct Page {
        std::string file;
        int width = 0, height = 0;
        std::vector<PixelRect> regions;
    };

    struct Picture {
        size_t page = 0;
        Sprite::Layout layout;
    };

    explicit Atlas(const XmlNode& index);

    const Picture* Find(std::string_view name) const;
    /// The pictures made from one drawing: itself, or its variants and layers.
    std::vector<std::string> NamesOf(std::string_view drawing) const;
    const Page& PageOf(const Picture& picture) const { return pages[picture.page]; }

private:
    std::vector<Page> pages;
    std::map<std::string, Picture, std::less<>> pictures;
};

}  // namespace quillabo
