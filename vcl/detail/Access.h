#pragma once
// The one door from the layer's own files to the private state of its public
// classes. Each public class names it a friend and keeps its toolkit side
// behind an opaque type that a header of this folder defines.

#include "Controls.h"
#include "Forms.h"
#include "Graphics.h"
#include "Menus.h"

namespace vcl::detail {

struct Access {
    static GraphicImage& Image(const TGraphic& g) { return *g.image_; }
    static CanvasTarget*& Target(TCanvas& c) { return c.target_; }
    static CanvasTarget* Target(const TCanvas& c) { return c.target_; }
    static void SetBitmapSize(TBitmap& b, int width, int height)
    {
        b.width_ = width;
        b.height_ = height;
    }
    static ControlPeer& Peer(const TControl& c) { return *c.peer_; }
    static MenuItemPeer& Peer(const TMenuItem& m) { return *m.peer_; }
    static MainMenuPeer& Peer(const TMainMenu& m) { return *m.peer_; }
};

}  // namespace vcl::detail
