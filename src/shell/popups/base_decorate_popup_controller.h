// A popup in which the child decorates an item. Its first bar chooses among four second bars: pens, background
// colours, patterns and stickers. An icon's place in its bar is the number of what it chooses.
#pragma once

#include <array>

#include "shell/popups/base_pop_up.h"

namespace quillabo {

class BaseDecorateItem;
class Material;

class BaseDecoratePopupController : public BasePopUp {
public:
    /// A turn of the hue in degrees, and factors on saturation and value.
    struct HSV {
        float h, s, v;
    };

    static void Describe(Description& d);

    /// Unless it is empty, closing sends "On<messageKey>Done" to the game view.
    std::string messageKey;
    /// The pattern -1 is none.
    int defaultBgColorIndex = 14, defaultPenColorIndex = 0, defaultPatternIndex = -1;
    /// How the names of numbered streaming files begin; patterns count from 1, the others from 0. Without them the
    /// item's slots are used, or for the background `colorMat`, and a sticker looks like its icon.
    std::string baseColorPath, patternPath, stickerPath;
    std::shared_ptr<Material> colorMat;

    void ChangeBgColor(int index, bool sound);
    void ChangePenColor(int index, bool sound);
    void ChangePattern(int index, bool sound);
    // These take the icon that was pressed.
    void ChangeBgColor(Ref<Object> go) { ChangeBgColor(go->siblingIndex(), true); }
    void ChangePenColor(Ref<Object> go) { ChangePenColor(go->siblingIndex(), true); }
    void ChangePattern(Ref<Object> go) { ChangePattern(go->siblingIndex(), true); }
    void AddSticker(Ref<Object> go);

    void ShowSecondBar(Ref<RectTransform> bar);
    void ClearSecondBarContent();
    /// Asks first.
    void ClearAll();

    /// Hue in degrees, saturation and value.
    static std::array<float, 3> rgb2hsv(Color color);
    /// Hue in degrees, the largest channel out of 255, and saturation.
    static std::array<float, 3> RGBConvertToHSV(Color color);

protected:
    void Awake() override;
    void Start() override;
    void OnStart() override;
    void OnShow() override;
    void OnClose() override;

private:
    void Update() override;
    void WireBars();
    void ChooseDefaults();
    void ShowHandTip(bool drawing);
    void Praise();

    Ref<BaseDecorateItem> baseDecorateItem;
    Ref<RectTransform> secondContent, pencilIcons, colorIcons, patternIcons, stickerIcons, handTip;
};

}  // namespace quillabo
