/*
 * Shows a message by making a canvas group opaque and letting OnUpdate lower its opacity to 0,
 * which is also what isActive reads.
 */
#include "services/ui_widgets/toast.hpp"

void Toast::OnCreate() {
    current = this;
    if (!_canvasGroup) _canvasGroup = GetInChildren<CanvasGroup>();
    if (!toast_Text) toast_Text = GetInChildren<Text>();
    Hide();
}

void Toast::Show(std::string message, float hideDelay) {
    toast_Text->text = std::move(message);
    _canvasGroup->alpha = 1;
    // With 1.5 this is about 0.67, so OnUpdate takes off 0.0067 a frame for some 150 frames; 0 or
    // less gives 100, which clears the message in one update.
    alphachange = hideDelay > 0 ? 1 / hideDelay : 100;
}

void Toast::Hide() { _canvasGroup->alpha = 0; }

bool Toast::isActive() const { return _canvasGroup->alpha > 0; }

void Toast::OnUpdate() { _canvasGroup->alpha = MoveTowards(_canvasGroup->alpha, 0, alphachange / 100); }

COMPONENT(Toast, Component, FIELDS(toast_Text, _canvasGroup));

// Shows a message as the system's own toast.
class ToastText : public Component {
public:
    void showToastOnUiThread(std::string toastString) {
        Log::Info("{}: Running on UI thread", Describe());
        SystemToast::Show(toastString);
    }
};
COMPONENT(ToastText, Component, ACTIONS(showToastOnUiThread));
