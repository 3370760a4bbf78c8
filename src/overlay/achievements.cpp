/*
 * Reads 24 identifiers in order from the whitespace-separated `achievements` setting; those past
 * its end stay 0.
 */
#include "overlay/achievements.h"

#include <sstream>

#include "platform/application.h"

namespace lanternfall {

std::array<int, 24> Achievements::achievements() {
    std::array<int, 24> identifiers{};
    std::istringstream list(Application::Setting("achievements"));
    for (int& identifier : identifiers) list >> identifier;
    return identifiers;
}

}  // namespace lanternfall
