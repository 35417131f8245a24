#pragma once

namespace kit {
class ImageView;
}

// The check mark of every option row: "mg_sel" drawn as a template in the accent colour.
kit::ImageView* makeCheckMarkImageView();
