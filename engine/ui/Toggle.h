#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

// An on / off switch. A click flips it when interactable; its graphic (the check mark) shows
// while it is on. In a group, turning one on turns the others off, and unless the group allows
// it the last one on cannot be turned off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return isOn_; }
    void setIsOn(bool on) { set(on, true); }
    void setIsOnWithoutNotify(bool on) { set(on, false); }
    ToggleGroup* group() const;
    void setGroup(ToggleGroup* g);
    Graphic* graphic() const { return graphic_.get(); }
    void setGraphic(Graphic* g);
    UiEvent<bool>& onValueChanged() { return onValueChanged_; }

    void onPointerClick(PointerEventData& e) override;

    static void bind(ClassInfo<Toggle>& c);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class ToggleGroup;
    void set(bool on, bool notify);
    void showGraphic();
    bool isOn_ = true;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
    UiEvent<bool> onValueChanged_;
};

}  // namespace engine
