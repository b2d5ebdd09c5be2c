#pragma once

#include "engine/ui/rect.hpp"
#include "engine/ui/touchable.hpp"

namespace engine {

// What scroll views share: they cut their content to their rectangle, follow a finger or the wheel, and coast. They run
// in real time. One that is not interactable can still be moved by code.
class Scroller : public Touchable {
public:
    Ref<Rect> content;      // a child
    Vec2 velocity{0};       // of the content, in units a second
    float coasting = 0.1f;  // the share of its speed that is left after a second

    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return finger_ && IsLive(); }

    void Affect(ui::Visit& visit) override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

protected:
    virtual void Shift(Vec2 by) = 0;
    // Each frame without a finger, after coasting.
    virtual void Settle(float seconds) = 0;

private:
    void OnLateUpdate() override;

    std::optional<int> finger_;
    Vec2 dragged_{0};  // in this frame
};

class ScrollView : public Scroller {
public:
    bool horizontal = false, vertical = true;

    // 0 shows the content's left or bottom end, 1 its right or top end. Beyond these it springs back.
    Vec2 NormalizedPosition() const;
    void SetHorizontalPosition(float fraction) { SetPosition(0, fraction); }
    void SetVerticalPosition(float fraction) { SetPosition(1, fraction); }
    // Puts something inside the content as near to the middle as the ends allow.
    void CenterOn(Ref<Transform> item);
    Vec2 ViewSize() const { return LocalArea().Size(); }

private:
    void Shift(Vec2 by) override;
    void Settle(float seconds) override;
    void SetPosition(int axis, float fraction);
    Area Travel() const;
    Vec2 Overshoot() const;
};

// Lays the content's children in a row as panels, and comes to rest with one in the middle. Add to `velocity` to spin
// it.
class SnapScroll : public Scroller {
public:
    float spacing = 700;
    bool endless = true;  // the first panel follows the last
    int startPanel = 0;
    float snapBelow = 500;  // units a second
    Event<int> centered;    // another panel is now nearest to the middle

    int PanelCount() const { return content->transform->ChildCount(); }
    int CenteredPanel() const;
    // Glides there by the shorter way.
    void GoToPanel(int index);
    // Changes the speed of a spin as little as it takes to coast onto that panel in so many seconds.
    void AimAt(int index, float seconds);

    void OnPointerDown(const Pointer& pointer) override;

private:
    void OnStart() override;
    void Shift(Vec2 by) override;
    void Settle(float seconds) override;
    float Nearest(float panels) const;

    float position_ = 0;  // in panels
    std::optional<float> goal_;
};

}  // namespace engine
