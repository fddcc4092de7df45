/*
 * Shows the engine log and a frame-rate label as an overlay built from UI objects. Enabling it
 * registers a log listener that feeds HandleLog, which keeps a bounded queue of messages. awake
 * builds the overlay, update handles the toggle key and the frame counter, and lateUpdate redraws
 * list and label from the current state. The layout functions work in top-left pixel coordinates,
 * which place converts for the canvas. The list reuses a small pool of text rows, filled from the
 * line that scrollPosition puts at the top.
 */
#include "game/frontend/Console.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/NameCheck.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/Utils1.h"

namespace {
constexpr float kMargin = 10;
// Share of the screen height that the list covers, from the top.
constexpr float kListShare = 0.75f;
constexpr float kWheelLines = 3;

// GUI rectangles are measured from the top-left corner with y down; the canvas's from the
// bottom-left with y up. A top-left anchor and pivot make the one the other.
void place(engine::RectTransform* rect, const engine::Rect& gui) {
    rect->setAnchors(engine::Vec2(0, 1), engine::Vec2(0, 1));
    rect->setPivot(engine::Vec2(0, 1));
    rect->setSizeDelta(engine::Vec2(gui.width, gui.height));
    // A y of 1015 from the top becomes -1015, below the top-left anchor.
    rect->setAnchoredPosition(engine::Vec2(gui.x, -gui.y));
}
}  // namespace

void Console::bind(engine::ClassInfo<Console>& c) {
    c.field("fpsCalculator", &Console::fpsCalculator)
        .field("toggleKey", &Console::toggleKey)
        .field("textStyle", &Console::textStyle)
        .field("backGroundColor", &Console::backGroundColor)
        .field("showUI_Console", &Console::showUI_Console)
        .field("showUI_Stats", &Console::showUI_Stats)
        .field("scrollPosition", &Console::scrollPosition);
}

engine::Rect Console::backgroundRect(engine::Vec2 screen) {
    return {0, 0, screen.x, kListShare * screen.y};
}

engine::Rect Console::scrollViewRect(engine::Vec2 screen) {
    return {kMargin, kMargin, screen.x - kMargin, kListShare * screen.y - kMargin};
}

engine::Rect Console::scrollContentRect(engine::Vec2 screen, size_t lines) {
    return {kMargin, kMargin, screen.x - kMargin, kLineHeight * float(lines) + kMargin};
}

engine::Rect Console::lineRect(engine::Vec2 screen, size_t index) {
    return {kMargin, kMargin + kLineHeight * float(index), screen.x - kMargin, kLineHeight};
}

engine::Rect Console::statsRect(engine::Vec2 screen) {
    return {kMargin, screen.y - 65, 300, 20};
}

float Console::maxScroll() const {
    const engine::Vec2 screen = engine::Screen::size();
    // Zero while all lines fit; otherwise the amount by which the content is taller than the view.
    return std::max(
        0.f, scrollContentRect(screen, messages.size()).height - scrollViewRect(screen).height);
}

void Console::HandleLog(std::string message, std::string stackTrace, engine::LogType type) {
    messages.emplace_back(std::move(message), std::move(stackTrace), type);
    while (messages.size() > kMaxMessages) messages.pop_front();
}

void Console::awake() {
    backGroundTexture = Utils1::CreateTexture1x1(backGroundColor);
    buildOverlay();
}

void Console::start() {
    Utils1::CLog("Debug", "", "green");
    // Offered to every object; nothing in the game takes it yet.
    engine::NameCheck::allowUnbound("OnConsoleStart");
    for (engine::Transform* t : engine::findObjectsOfType<engine::Transform>()) {
        t->gameObject()->sendMessage("OnConsoleStart");
    }
    fpsCalculator.FPS_Start();
}

void Console::onEnable() {
    // The listener holds a Ref rather than a bare this, so that an entry logged after the console
    // is gone is dropped.
    engine::Ref<Console> self(this);
    listenerId_ = engine::Log::addListener([self](const engine::LogEntry& e) {
        if (self) self->HandleLog(e.message, "", e.type);
    });
}

void Console::onDisable() {
    // Zero stands for no listener, so a second call removes nothing.
    if (listenerId_ != 0) engine::Log::removeListener(listenerId_);
    listenerId_ = 0;
}

void Console::update() {
    fpsCalculator.FPS_Update();
    if (engine::Input::getKeyDown(toggleKey)) showUI_Console = !showUI_Console;
}

// Drawn after update, so a key press shows or hides the list in the same frame.
void Console::lateUpdate() {
    drawList();
    drawStats();
}

void Console::buildOverlay() {
    auto* canvas = gameObject()->getComponent<engine::Canvas>();
    if (!canvas) {
        canvas = gameObject()->addComponent<engine::Canvas>();
        // One canvas unit must equal one pixel, because the rectangles are computed from the
        // screen size in pixels.
        canvas->setScaleMode(engine::ScaleMode::ConstantPixelSize);
        canvas->setScaleFactor(1);
        canvas->setSortingOrder(kSortingOrder);
    }
    engine::GameObject* list = engine::GameObject::create("ConsoleList");
    list->transform()->setParent(transform(), false);
    auto* background = list->addComponent<engine::Image>();
    background->setColor(backGroundColor);
    list_ = engine::Ref<engine::GameObject>(list);
    list->setActive(false);
    stats_ = engine::Ref<engine::Text>(makeLabel(gameObject(), "ConsoleStats"));
}

engine::Text* Console::makeLabel(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* go = engine::GameObject::create(name);
    go->transform()->setParent(parent->transform(), false);
    auto* label = go->addComponent<engine::Text>();
    // Text takes no pointer hits, so a drag over a line can reach the background behind it.
    label->setRaycastTarget(false);
    styleLabel(label);
    return label;
}

void Console::styleLabel(engine::Text* label) const {
    label->setFontSize(textStyle.fontSize);
    label->setColor(textStyle.textColor);
    label->setFont(textStyle.font);
}

void Console::ensureRows(size_t count) {
    // Rows are only added here; a smaller view leaves the surplus ones hidden.
    while (rows_.size() < count && list_) {
        engine::Text* row = makeLabel(list_.get(), "Line " + std::to_string(rows_.size()));
        rows_.emplace_back(row);
    }
}

void Console::clampScroll() {
    scrollPosition.x = 0;
    scrollPosition.y = std::clamp(scrollPosition.y, 0.f, maxScroll());
}

size_t Console::firstShownLine() const {
    return size_t(std::ceil(std::max(0.f, scrollPosition.y) / kLineHeight - 1e-4f));
}

void Console::drawList() {
    if (!list_) return;
    if (list_->activeSelf() != showUI_Console) list_->setActive(showUI_Console);
    if (!showUI_Console) return;
    if (engine::Input::mouseScrollDelta().y != 0) {
        // A positive wheel delta moves toward earlier lines, three for each unit.
        scrollPosition.y -= engine::Input::mouseScrollDelta().y * kWheelLines * kLineHeight;
    }
    clampScroll();
    const engine::Vec2 screen = engine::Screen::size();
    place(list_->getComponent<engine::RectTransform>(), backgroundRect(screen));
    const engine::Rect view = scrollViewRect(screen);
    // The whole lines that fit plus one spare, so a view 4.5 lines high gets 5 rows.
    const size_t fit = size_t(std::max(0.f, view.height) / kLineHeight) + 1;
    ensureRows(fit);
    // Only rows wholly inside the view are shown: the list has no clipping.
    size_t line = firstShownLine();
    for (auto& row : rows_) {
        if (!row) continue;
        engine::Rect r = lineRect(screen, line);
        // Trades lineRect's own margin for the view's top, then applies the scroll.
        r.y += view.y - kMargin - scrollPosition.y;
        const bool shown = line < messages.size() && r.y + r.height <= view.y + view.height;
        row->gameObject()->setActive(shown);
        if (!shown) continue;
        styleLabel(row.get());
        row->setText(messages[line].message);
        place(row->rectTransform(), r);
        // Advances only past a shown line, so after the first one that fails the remaining rows
        // test the same line and hide too.
        ++line;
    }
}

void Console::drawStats() {
    if (!stats_) return;
    styleLabel(stats_.get());
    stats_->setText(fpsCalculator.output);
    place(stats_->rectTransform(), statsRect(engine::Screen::size()));
}

std::vector<engine::Text*> Console::shownRows() const {
    std::vector<engine::Text*> out;
    for (const auto& row : rows_) {
        // With the list hidden the rows keep their own active flag, so the hierarchy has to be
        // asked.
        if (row && row->gameObject()->activeInHierarchy()) out.push_back(row.get());
    }
    return out;
}

engine::Text* Console::statsLabel() const {
    return stats_ ? stats_.get() : nullptr;
}

void Console::onDrag(engine::PointerEventData& e) {
    if (!showUI_Console) return;
    // Dragging up pulls later lines into view.
    scrollPosition.y += e.delta.y;
    clampScroll();
}
