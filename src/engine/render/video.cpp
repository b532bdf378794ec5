/*
 * Paints pictures into a Theora stream wrapped in Ogg pages, and reads such bytes back into
 * pictures. Going in, a picture is split into planes, coded to packets and appended as pages to a
 * string. Coming out, the whole file is first cut into packets: three headers, then the frames.
 * `next` marks how far the decoder has come, and it only moves forward, because a coded frame may
 * build on the one before it.
 */
#include "engine/render/video.h"

#include <theora/theoradec.h>
#include <theora/theoraenc.h>

#include <array>
#include <stdexcept>

namespace engine {
namespace {

// The film holds brightness for every pixel, and two colour differences for every four.
constexpr int kPlanes = 3;
constexpr Vec3 kPlaneOffset{16, 128, 128};
// glm fills matrices by column, so each group is what red, green or blue adds to the three planes.
// White gives 255 * (0.257 + 0.504 + 0.098) + 16 = 235.045 for brightness, while both colour rows
// sum to zero and stay at 128.
const glm::mat3 kRgbToPlanes{
    {0.257f, -0.148f, 0.439f}, {0.504f, -0.291f, -0.368f}, {0.098f, 0.439f, -0.071f}};
const glm::mat3 kPlanesToRgb = glm::inverse(kRgbToPlanes);

// Adding a half makes the truncating cast round to nearest. The clamp must come before the cast,
// since a float outside the range of a byte has no defined conversion.
uint8_t ToByte(float value) { return static_cast<uint8_t>(Clamp(value + 0.5f, 0, 255)); }

// Rows lie `stride` bytes apart, which in the decoder's planes can differ from the width.
unsigned char& At(const th_img_plane& plane, int x, int y) {
    return plane.data[y * plane.stride + x];
}

void SplitIntoPlanes(const Image& picture, th_ycbcr_buffer planes) {
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Pixel pixel = picture.At(x, y);
            const Vec3 value = kRgbToPlanes * Vec3(pixel.r, pixel.g, pixel.b) + kPlaneOffset;
            At(planes[0], x, y) = ToByte(value.x);
            // Of every 2 by 2 block only the top left pixel gives the colour: (4, 6) fills entry
            // (2, 3), which (5, 6), (4, 7) and (5, 7) then share.
            if (x % 2 != 0 || y % 2 != 0) continue;
            At(planes[1], x / 2, y / 2) = ToByte(value.y);
            At(planes[2], x / 2, y / 2) = ToByte(value.z);
        }
    }
}

void JoinPlanes(const th_ycbcr_buffer planes, Image& picture) {
    // A picture that already has the right size keeps its storage, so playing a film does not
    // allocate anew for each frame.
    if (picture.Width() != planes[0].width || picture.Height() != planes[0].height) {
        picture = Image(planes[0].width, planes[0].height);
    }
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Vec3 value(At(planes[0], x, y), At(planes[1], x / 2, y / 2),
                             At(planes[2], x / 2, y / 2));
            // Undoes SplitIntoPlanes in reverse order, the offset first. The bytes 235, 128, 128
            // become 219, 0, 0, and then about 255 in all three colours.
            const Vec3 rgb = kPlanesToRgb * (value - kPlaneOffset);
            picture.At(x, y) = {ToByte(rgb.r), ToByte(rgb.g), ToByte(rgb.b), 255};
        }
    }
}

// Built once in place and not to be copied: `planes` points into `storage`, and the destructor
// frees what `context` and `stream` hold.
class Encoder {
public:
    Encoder(int width, int height, int framesPerSecond) {
        constexpr int kQuality = 58;  // of 63
        th_info info;
        th_info_init(&info);
        info.frame_width = info.pic_width = width;
        info.frame_height = info.pic_height = height;
        info.fps_numerator = framesPerSecond;
        info.fps_denominator = 1;
        info.pixel_fmt = TH_PF_420;
        info.quality = kQuality;
        // The library returns null for sides that are not multiples of 16, such as 100. Nothing
        // needs releasing at the throw, as the stream is set up only afterwards.
        context = th_encode_alloc(&info);
        if (!context) throw std::runtime_error("a film cannot have this size");
        ogg_stream_init(&stream, 1);

        th_comment comment;
        th_comment_init(&comment);
        // The library wants its header packets fetched before the first frame goes in. They are
        // the ones that VideoDecoder counts as kHeaders.
        for (ogg_packet packet; th_encode_flushheader(context, &comment, &packet) > 0;)
            Write(packet);
        th_comment_clear(&comment);

        for (int i = 0; i < kPlanes; ++i) {
            const int shrink = i == 0 ? 1 : 2;
            // A film of 64 by 48 takes 3072 bytes of brightness and 32 * 24 = 768 for each colour
            // difference. The vectors must keep their size from here on, or the pointers in
            // `planes` would dangle.
            storage[i].resize(width / shrink * height / shrink);
            planes[i] = {width / shrink, height / shrink, width / shrink, storage[i].data()};
        }
    }
    ~Encoder() {
        ogg_stream_clear(&stream);
        th_encode_free(context);
    }

    void Add(const Image& picture, bool isLast) {
        SplitIntoPlanes(picture, planes);
        th_encode_ycbcr_in(context, planes);
        // The packets of one frame have to be drained before the next frame is handed in. With
        // `isLast` the library marks the end of the stream on the final packet.
        for (ogg_packet packet; th_encode_packetout(context, isLast, &packet) > 0;) Write(packet);
    }

    std::string file;

private:
    void Write(ogg_packet& packet) {
        ogg_stream_packetin(&stream, &packet);
        // Flushing closes a page after every packet, so nothing is left waiting in the stream when
        // the last frame is done, and the first header gets a page to itself as the format
        // demands. A page points into the stream's own memory, so it is copied out at once.
        for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) {
            file.append(page.header, page.header + page.header_len);
            file.append(page.body, page.body + page.body_len);
        }
    }

    th_enc_ctx* context;
    ogg_stream_state stream;
    th_ycbcr_buffer planes;
    std::array<std::vector<unsigned char>, kPlanes> storage;
};

using Packet = std::vector<unsigned char>;

std::vector<Packet> ReadPackets(std::string_view file) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    std::copy(file.begin(), file.end(), ogg_sync_buffer(&sync, std::ssize(file)));
    ogg_sync_wrote(&sync, std::ssize(file));

    std::vector<Packet> packets;
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0);
    // Stops when no whole page is left, or at the first bytes that have to be skipped; packets
    // found until then are kept.
    for (ogg_page page; ogg_sync_pageout(&sync, &page) > 0;) {
        // A stream refuses pages with another serial number than its own. This one starts with 0
        // while Encoder writes 1, so it must take over the number from the opening page.
        if (ogg_page_bos(&page)) ogg_stream_reset_serialno(&stream, ogg_page_serialno(&page));
        ogg_stream_pagein(&stream, &page);
        for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) > 0;) {
            // Copies the bytes, because the packet's memory belongs to the stream and is reused by
            // later calls.
            packets.emplace_back(packet.packet, packet.packet + packet.bytes);
        }
    }
    ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
    return packets;
}

}  // namespace

std::string EncodeVideo(int frameCount, int framesPerSecond,
                        const std::function<Image(float)>& paint) {
    std::optional<Encoder> encoder;
    for (int frame = 0; frame < frameCount; ++frame) {
        const Image picture = paint(static_cast<float>(frame) / framesPerSecond);
        // The size is known only once the first picture is painted. With no frames there is no
        // encoder, and the result is an empty string.
        if (!encoder) encoder.emplace(picture.Width(), picture.Height(), framesPerSecond);
        encoder->Add(picture, frame == frameCount - 1);
    }
    return encoder ? encoder->file : std::string{};
}

struct VideoDecoder::Film {
    static constexpr size_t kHeaders = 3;

    // Also runs when the constructor of VideoDecoder throws, as `film` is complete by then;
    // freeing a null context does nothing.
    ~Film() { th_decode_free(context); }

    // The packet borrows its bytes from `packets`, which must not change while it is in use. Call
    // it only while `next` is below the packet count. The first packet alone is marked as the
    // beginning of the stream.
    ogg_packet Take() {
        Packet& bytes = packets[next];
        return {.packet = bytes.data(), .bytes = std::ssize(bytes), .b_o_s = next++ == 0};
    }

    std::vector<Packet> packets;
    size_t next = 0;
    double framesPerSecond = 1;
    th_dec_ctx* context = nullptr;
};

VideoDecoder::VideoDecoder(std::string_view file) : film(std::make_unique<Film>()) {
    film->packets = ReadPackets(file);
    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
    th_info_init(&info);
    th_comment_init(&comment);
    while (film->next < std::min(Film::kHeaders, film->packets.size())) {
        ogg_packet packet = film->Take();
        if (th_decode_headerin(&info, &comment, &setup, &packet) <= 0) break;
    }
    // `setup` stays null unless all three headers were read, and then no context is made either,
    // so truncated or foreign bytes also end in the throw below. Both structures are released
    // before it.
    if (info.pixel_fmt == TH_PF_420) film->context = th_decode_alloc(&info, setup);
    th_setup_free(setup);
    th_comment_clear(&comment);
    if (!film->context) throw std::runtime_error("it is not a Theora film");
    film->framesPerSecond = static_cast<double>(info.fps_numerator) / info.fps_denominator;
}

VideoDecoder::~VideoDecoder() = default;

double VideoDecoder::Seconds() const {
    // With 93 packets at 30 frames per second this is (93 - 3) / 30 = 3 seconds. The constructor
    // lets no film through without its three headers, so the difference cannot wrap.
    return (film->packets.size() - Film::kHeaders) / film->framesPerSecond;
}

bool VideoDecoder::DecodeUpTo(double seconds, Image& picture) {
    const auto wanted = Film::kHeaders + static_cast<size_t>(seconds * film->framesPerSecond);
    // At 30 frames per second, 0.5 seconds wants packet 3 + 15 = 18, so `end` is 19. A time past
    // the end stops at the last frame.
    const size_t end = std::min(wanted + 1, film->packets.size());
    if (film->next >= end) return false;
    while (film->next < end) {
        const ogg_packet packet = film->Take();
        // Skipped frames are decoded too, since later ones depend on them; only the last is turned
        // into a picture.
        th_decode_packetin(film->context, &packet, nullptr);
    }
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(film->context, planes);
    JoinPlanes(planes, picture);
    return true;
}

}  // namespace engine
