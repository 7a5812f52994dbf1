#pragma once

namespace platform {
class Stage;
}

namespace card {

// What the client shows until its start-up screens are in place: a small
// scene with a button, a picture, a glow, a mask, a rotated child and an
// animated clip, so that the window, input and rendering can be tried out.
void buildTestScene(platform::Stage& stage);

}  // namespace card
