#pragma once

#include <deque>

#include "content/comics/horizon.h"
#include "content/scenery/landscape.h"

namespace lanternfall {

class Camera;
class SceneObject;

/// One page of a comic, as `docs/comics.md` describes it, read whole: a set in some light, with its props and
/// posed figures.
struct ComicPage {
    /// A character posed in one of its clips, at [x, z] and a turn. Its shadow and the light on it are painted
    /// once, for its first pose.
    struct Figure {
        DataNode Who;
        DataNode Clip;
        Vector3 At;
        float Turn = 0;
        float Scale = 1;
        /// The clip stands still at this time.
        std::optional<float> Frozen;
        /// How brightly the lantern in its hand burns; 0 for none.
        float Lantern = 0;
        /// Its windows and flames are out.
        bool Cold = false;
    };

    std::string Text;
    /// Where the camera stands and what it frames, with the angle of its lens and its roll.
    Vector3 Eye;
    Vector3 Look;
    float Lens = 30;
    float Tilt = 0;
    /// The set in the page's light, then the page's own props.
    Landscape Stage;
    /// How many of the set's props there are, and how many of those that burn still do.
    std::size_t SetProps = 0;
    std::size_t Burning = 0;
    std::vector<Prop::Lamp> Glows;
    std::vector<Figure> Cast;
    struct Horizon Horizon;
};

/// A prop is lit while any of its facets burns: a lamp's flame, a lit window.
bool IsLit(const Prop& prop);
/// The page's stage as its picture shows it: of the set's props that are lit, the first `Burning` still are and
/// the others are put out, without their light; the page's own props keep theirs. The stage points into `cold`.
Landscape LitStage(const ComicPage& page, std::deque<Prop>& cold);

/// Throws `DataError` for any value that building the page would refuse.
ComicPage ReadComicPage(const DataNode& page, const PropSources& sources = {});
/// Builds the picture of a page. It works the camera for as long as the returned object lives.
SceneObject& BuildTableau(const ComicPage& page, Camera& camera);

}  // namespace lanternfall
