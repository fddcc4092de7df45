#pragma once
#include <string>
#include <vector>

#include "engine/ui/DropdownOption.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Image;
class Text;

// A choice among options. value is an option index (kept within the options); onValueChanged
// fires when it changes, except through setValueWithoutNotify. A click opens the list: a
// full-screen "Blocker" (a click on it closes the list) and a "Dropdown List" of "Item <i>"
// objects under the root canvas, placed below the control; a click on an item picks it.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    const std::vector<DropdownOption>& options() const { return options_; }
    void setOptions(std::vector<DropdownOption> options);
    void addOptions(const std::vector<std::string>& texts);
    void clearOptions();

    int value() const { return value_; }
    void setValue(int v) { set(v, true); }
    void setValueWithoutNotify(int v) { set(v, false); }
    // Shows the chosen option's text and image in the caption.
    void refreshShownValue();
    Text* captionText() const;
    void setCaptionText(Text* t);
    Image* captionImage() const;
    UiEvent<int>& onValueChanged() { return onValueChanged_; }

    float itemHeight() const { return itemHeight_; }
    void setItemHeight(float h) { itemHeight_ = h; }
    void show();
    void hide();
    bool isExpanded() const { return bool(list_); }
    // As a click on item `index` of the open list: picks it and closes the list.
    void select(int index);

    void onPointerClick(PointerEventData& e) override;

    static void bind(ClassInfo<Dropdown>& c);

protected:
    void awake() override;
    void onDisable() override;

private:
    void set(int v, bool notify);
    int clampIndex(int v) const;
    GameObject* makeList(GameObject* canvas);
    std::vector<DropdownOption> options_;
    int value_ = 0;
    float itemHeight_ = 30;
    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    UiEvent<int> onValueChanged_;
    Ref<GameObject> list_, blocker_;
};

}  // namespace engine
