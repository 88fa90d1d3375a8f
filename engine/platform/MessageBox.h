#pragma once
// The message box: the game asks, the host shows it as a dialog. Without a host handler it is a log line.

#include <functional>
#include <string>

namespace velmora {

using MessageBoxHandler = std::function<void(const std::string& text, const std::string& title)>;

void setMessageBoxHandler(MessageBoxHandler handler);
void messageBox(const std::string& text, const std::string& title);

}  // namespace velmora
