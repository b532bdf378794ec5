// What the renderer reads as it stands: the shaders, and the typefaces from their Debian packages.
#include "bake/bake.h"

namespace bake {

void CopyRenderData(const Oven& oven) {
    const std::string fonts = "/usr/share/fonts/";
    oven.Copy(fonts + "opentype/bebas-neue/BebasNeue-Bold.otf", "Fonts/Heading.otf");
    oven.Copy(fonts + "truetype/roboto/unhinted/RobotoCondensed-Regular.ttf", "Fonts/Body.ttf");
    oven.Copy(fonts + "truetype/roboto/unhinted/RobotoCondensed-Bold.ttf", "Fonts/Bold.ttf");
    oven.Copy(oven.SourcePath("shaders"), "Shaders");
}

}  // namespace bake
