#pragma once

namespace lanternfall {

/// Offers the fighters, cut bodies, trails, arrow, effects and camera shakes as resources. Each is built when
/// it is first asked for and then kept, because every level wants most of them again.
void InstallCast();
/// Builds every character now, which spares the first level a third of its loading time.
void PreloadCast();

}  // namespace lanternfall
