#include "content/screens/portraits.h"

namespace lw::Portraits {

PicturePtr marine(int) {
    return miner();
}

PicturePtr miner() {
    static const PicturePtr blank = std::make_shared<const Picture>(4, 4, Color::hex(0x2b4a52));
    return blank;
}

} // namespace lw::Portraits
