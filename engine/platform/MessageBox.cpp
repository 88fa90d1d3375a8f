/*
 * Keeps one process-wide handler, created empty on first use; each new one replaces the last, and
 * setting an empty one returns messages to the log.
 */
#include "engine/platform/MessageBox.h"

#include "engine/core/Log.h"

namespace velmora {

namespace {
MessageBoxHandler& handler() {
    static MessageBoxHandler h;
    return h;
}
}  // namespace

void setMessageBoxHandler(MessageBoxHandler h) {
    handler() = std::move(h);
}

void messageBox(const std::string& text, const std::string& title) {
    if (handler()) {
        handler()(text, title);
        return;
    }
    logInfo("message box: %s: %s", title.c_str(), text.c_str());
}

}  // namespace velmora
