/*
 * Logs a point rounded to whole units, written as a Vec2 expression.
 */
#include "Classes/menus/MenuKit.h"

#include "engine/core/Log.h"

namespace velmora::menus {

void logTouchPosition(Vec2 at) {
    logDebug("Vec2(POSX*%.0f,POSY*%.0f)", at.x, at.y);
}

}  // namespace velmora::menus
