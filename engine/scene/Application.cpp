/*
 * Holds the pointer to the current application object: the constructor sets it, that object's
 * destructor clears it, and get() returns it.
 */
#include "engine/scene/Application.h"

#include "engine/core/Log.h"

namespace velmora {

namespace {
Application* gApplication = nullptr;
}

Application::Application() {
    check(gApplication == nullptr, "a second application object");
    gApplication = this;
}

Application::~Application() {
    if (gApplication == this) gApplication = nullptr;
}

Application* Application::get() {
    return gApplication;
}

}  // namespace velmora
