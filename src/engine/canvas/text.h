// A label: rich text (see text_layout.h), wrapped and aligned in its rectangle. What does not fit runs over the edge.
// Unlike other graphics it lets the pointer through, unless it is told otherwise.
#pragma once

#include "engine/canvas/alignment.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_element.h"
#include "engine/canvas/text_layout.h"

namespace quillabo {

class Text : public Graphic, public ILayoutElement {
public:
    Text();
    static void Describe(Description& d);

    int fontSize = 36;
    Alignment alignment = Alignment::Center;
    /// Only in a rectangle that has been given a width.
    bool wrap = true;
    float lineSpacing = 1;

    // The look of a title, in pixels: fatter strokes, a rim around them, and a shadow below the rim.
    float fatten = 0, outline = 0, shadow = 0;
    Color outlineColor = Color::white, shadowColor{0.42f, 0.13f, 0.5f, 0.35f};

    const std::string& text() const { return m_text; }
    void setText(const std::string& text);

    float preferredWidth() const override;
    float preferredHeight() const override;
    int lineCount() const { return static_cast<int>(Wrapped().lines.size()); }

private:
    /// A layout, and what it was made for.
    struct Cache {
        TextLayout layout;
        std::optional<TextLayout::Options> options;
    };
    /// One pass over the letters. Only the face takes the colours of the tags.
    struct Coat {
        Color color;
        float growth = 0, drop = 0;
        bool isFace = false;
    };

    void Draw(Batcher& batcher, const Brush& brush) override;
    void DrawCoat(Batcher& batcher, Brush brush, const Coat& coat) const;
    const TextLayout& Wrapped() const;
    const TextLayout& LaidOut(Cache& cache, float maxWidth) const;
    Font& font() const;

    std::string m_text;
    mutable std::shared_ptr<Font> m_font;
    mutable Cache m_wrapped, m_unwrapped;
};

}  // namespace quillabo
