/*
 * Makes the UI component classes known to the class registry, then installs localization and the
 * event system, in that order. A static flag lets this run once per process, so it does not matter
 * which caller gets there first. A new component class needs its own registerClass line in the
 * list below.
 */
#include "engine/ui/UiModule.h"

#include "engine/l10n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/DropdownItem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/TouchButton.h"
#include "engine/ui/TouchPad.h"
#include "engine/ui/UiInputModule.h"
#include "engine/ui/VirtualJoystick.h"

namespace engine {

void UiModule::install() {
    static bool done = false;
    // The flag is set before the work starts, so a call that comes back here during the installs
    // returns at once instead of registering twice.
    if (done) return;
    done = true;
    registerClass<RectTransform>();
    registerClass<Canvas>();
    registerClass<CanvasGroup>();
    registerClass<GraphicRaycaster>();
    registerClass<Graphic>();
    registerClass<Image>();
    registerClass<RawImage>();
    registerClass<Text>();
    registerClass<Selectable>();
    registerClass<Button>();
    registerClass<Toggle>();
    registerClass<ToggleGroup>();
    registerClass<Slider>();
    registerClass<Dropdown>();
    registerClass<DropdownItem>();
    registerClass<EventTrigger>();
    registerClass<TouchButton>();
    registerClass<VirtualJoystick>();
    registerClass<TouchPad>();
    registerClass<ScrollView>();
    registerClass<UiInputModule>();
    // By this point the component classes above are registered, so code run by these installs can
    // look them up.
    Localization::install();
    EventSystem::install();
}

}  // namespace engine
