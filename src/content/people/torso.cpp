/*
 * Dresses the trunk by laying thin layers of colour over one body shape. TorsoModel() makes a
 * Tailor for a single use, and Dress() adds the lower garment, the top, the details of its style
 * and the worn extras to one model. Places are given as a yaw in degrees and a height, and
 * TorsoShape turns them into points, so clothes follow the build. Nothing is cut away: a neckline
 * is a patch of skin colour lying above the cloth, and the lift of each layer decides what is
 * seen.
 */
#include "content/kit/palette.h"
#include "content/people/body.h"

namespace Quillo::Content {

namespace {

constexpr float kHem = 0.66f;
constexpr float kNeck = TorsoShape::kNeck;
// How far each layer of cloth lies above the skin.
constexpr float kCloth = 0.008f;
// Each layer is 0.007 above the one below. Two patches that overlap need different lifts, or their
// surfaces would flicker through each other.
constexpr float kPrint = 0.015f;
constexpr float kFacing = 0.022f;

class Tailor {
public:
    Tailor(const Figure& figure, const TorsoShape& shape)
        : m_figure(figure), m_shape(shape), m_color(figure.top.color), m_trim(figure.top.trim)
    {
    }

    Model Dress()
    {
        AddBottom();
        // A bare trunk starts at the waist with no lift, where the lower garment ends. A top hangs
        // down to kHem and lies above the skin.
        if (m_figure.top.style == Top::Bare)
            m_shape.Wrap(m_model, TorsoShape::kWaist, kNeck, 0, m_figure.skin);
        else
            m_shape.Wrap(m_model, kHem, kNeck, kCloth, m_color).ShadeFoot(0.12f, 0.4f);
        AddTopDetails();
        for (const Worn<Extra>& extra : m_figure.extras)
            AddTorsoExtra(m_model, extra, m_shape);
        return m_model;
    }

private:
    void AddBottom()
    {
        const Color color = m_figure.bottom.color;
        // Every style has this layer, and most of the cases below only add to it.
        m_shape.Wrap(m_model, TorsoShape::kCrotch, TorsoShape::kWaist, 0, color);
        switch (m_figure.bottom.style) {
        case Bottom::Skirt: m_shape.Skirt(m_model, 0.42f, 0.1f, 0, color); break;
        case Bottom::Gown: m_shape.Skirt(m_model, 0.17f, 0.15f, 0, color); break;
        case Bottom::Dungarees:
            // Dungarees go over the top, so they use the highest layer although they are made
            // first. The braces take the colour of the cloth.
            m_shape.Wrap(m_model, 0.64f, 0.8f, kFacing, color);
            Front(0.8f, 1, 38, 34, kFacing, color);
            AddTorsoExtra(m_model, {Extra::Braces, color}, m_shape);
            Button(24, 0.98f, Palette::kGold).MirrorX();
            break;
        default: break;
        }
    }

    void AddTopDetails()
    {
        switch (m_figure.top.style) {
        case Top::TShirt:
            Neckband(m_trim);
            m_model.Extrude(StarOutline(0.085f, 0.045f), 0.02f, m_trim).At(m_shape.Point(0, 0.94f, kPrint));
            break;
        // The skin shows as a panel that widens from 18 degrees to 55 on either side, laid over
        // the cloth.
        case Top::Tank: Front(1.04f, kNeck, 18, 55, kPrint, m_figure.skin); break;
        case Top::Jersey:
            // Almost closed at the bottom, 2 degrees, and 60 wide at the neck: a V.
            Front(1.02f, kNeck, 2, 60, kPrint, m_trim);
            m_shape.Patch(m_model, 0.79f, 0.98f, {6, 18}, {6, 18}, kPrint, m_trim).MirrorX();
            Hoop(kHem, 0.7f, m_trim);
            break;
        case Top::Shirt:
            Collar(m_trim);
            Buttons(m_trim);
            break;
        case Top::Floral: AddFlowers(); break;
        case Top::Sweater:
            Neckband(m_trim);
            Hoop(0.9f, 1, m_trim);
            break;
        case Top::Striped:
            // Each stripe is 0.075 high and the next begins 0.15 further up, so stripes and gaps
            // are equal. The cuff in UpperArmModel() has the same height.
            for (const float low : {0.72f, 0.87f, 1.02f})
                Hoop(low, low + 0.075f, m_trim);
            break;
        case Top::Hoodie: AddHoodAndPouch(); break;
        case Top::Tracksuit:
            Front(kHem, kNeck, 3, 5, kFacing, m_trim);
            Hoop(0.96f, 1.02f, m_trim);
            Neckband(m_color);
            break;
        case Top::Varsity:
            Hoop(kHem, 0.72f, m_trim);
            Neckband(m_trim);
            Buttons(m_trim);
            // Not mirrored, so the badge stays on one side of the chest.
            m_shape.Patch(m_model, 0.93f, 1.05f, {-48, -22}, {-48, -22}, kPrint, m_trim);
            break;
        case Top::Jacket:
            Front(kHem, kNeck, 17, 34, kPrint, m_trim);
            // The cord starts at 19 degrees, just outside the panel's 17 at the hem, and follows
            // its border up. It ends at yaw 180, where the mirrored half meets it behind the neck.
            m_shape
                .Cord(m_model, {{19, kHem}, {23, 0.84f}, {28, 1}, {38, 1.13f}, {100, 1.18f}, {180, 1.18f}}, 0.028f,
                      kPrint, m_color.Shaded(0.8f))
                .MirrorX();
            break;
        case Top::Puffer: AddQuilting(); break;
        case Top::Suit: AddLapels(0.57f, m_color.Shaded(0.78f)); break;
        case Top::Coat: AddLapels(0.33f, m_color.Shaded(0.82f)); break;
        case Top::FurCoat:
            m_shape.Skirt(m_model, 0.33f, 0.09f, 16, m_color);
            m_shape
                .Cord(m_model, {{8, 0.68f}, {12, 0.86f}, {26, 1.02f}, {55, 1.13f}, {115, 1.16f}, {180, 1.15f}}, 0.068f,
                      0.03f, m_trim)
                .MirrorX();
            break;
        case Top::Waistcoat:
            // A half width of 0 at 0.88 makes a pointed opening with the shirt in it, and the
            // buttons sit below the point.
            Front(0.88f, kNeck, 0, 60, kPrint, m_trim);
            Button(0, 0.82f, Palette::kGold);
            Button(0, 0.73f, Palette::kGold);
            break;
        case Top::Uniform:
            Collar(m_trim);
            Buttons(Palette::kGold);
            m_shape.Patch(m_model, 0.9f, 1, {18, 48}, {18, 48}, kPrint, m_color.Shaded(0.78f)).MirrorX();
            m_model.Block({0.14f, 0.03f, 0.1f}, m_trim).Roll(-14).At(m_shape.ShoulderX() - 0.03f, 1.17f, 0).MirrorX();
            break;
        case Top::HiVis:
            Front(kHem, kNeck, 8, 26, kFacing, m_trim);
            Hoop(0.77f, 0.84f, Palette::kCard).Glow(0.4f);
            // The straps begin at 0.84, where the hoop ends. The two mirrors turn one strap into
            // four, front and back.
            m_shape.Patch(m_model, 0.84f, 1.18f, {30, 46}, {45, 70}, kPrint, Palette::kCard)
                .Glow(0.4f)
                .MirrorX()
                .MirrorZ();
            break;
        default: break;
        }
    }

    void AddFlowers()
    {
        Front(0.98f, kNeck, 0, 42, kPrint, m_figure.skin);
        Collar(m_color.Shaded(1.15f));
        for (int i = 0; i < 11; ++i) {
            // The yaws run from 25 to 335 in steps of 31, while the height alternates between 0.78
            // and 0.98. That leaves a gap of 50 degrees across the front, where the neckline comes
            // to its point.
            const float yaw = 25 + 31 * float(i);
            m_model.Polygon(StarOutline(0.055f, 0.032f), m_trim)
                .Turn(90, yaw, 0)
                .At(m_shape.Point(yaw, i % 2 ? 0.98f : 0.78f, kFacing));
        }
    }

    void AddHoodAndPouch()
    {
        // The hood lies folded at the back of the neck.
        m_model.Ellipsoid({0.23f, 0.11f, 0.14f}, m_color.Shaded(0.9f), 8).At(m_shape.Point(180, 1.14f, 0.03f));
        Neckband(m_color.Shaded(0.9f));
        Front(0.71f, 0.85f, 42, 28, kPrint, m_color.Shaded(0.82f));
        m_shape.Cord(m_model, {{18, 1.14f}, {14, 1.03f}, {14, 0.94f}}, 0.013f, kFacing, m_trim).MirrorX();
    }

    void AddQuilting()
    {
        constexpr int kColumns = 10;
        // A ring has four rows, 0.168 high in all, and the next ring starts 0.16 further up, so
        // they overlap by 0.008 and leave no slit.
        for (const float low : {0.65f, 0.81f, 0.97f}) {
            const auto pointAt = [&](int column, int row) {
                // Rows 0 and 3 lie close to the body at 0.01 and the two between bulge to 0.06,
                // which makes the roll. The yaw falls as the columns rise, as it does in
                // HeadShape::Shell(), and the closed sheet needs no column at -360.
                return m_shape.Point(-360.0f * float(column) / kColumns, low + 0.056f * float(row),
                                     row % 3 ? 0.06f : 0.01f);
            };
            m_model.Sheet(kColumns, 4, true, pointAt, m_color);
        }
        Neckband(m_trim);
    }

    void AddLapels(float hem, Color lapel)
    {
        // The lower the hem, the larger the third argument: 0.57 gives 0.03, and 0.33 gives 0.083.
        m_shape.Skirt(m_model, hem, (kHem - hem) * 0.22f + 0.01f, 14, m_color.Shaded(0.9f));
        Front(0.84f, kNeck, 0, 48, kPrint, m_trim);
        // At the top the lapel starts at about 40 degrees and the shirt front reaches 48, so the
        // lapel, one layer higher, covers the border of the shirt.
        m_shape.Patch(m_model, 0.82f, 1.17f, {0, 4}, {40, 72}, kFacing, lapel).MirrorX();
        Button(0, 0.77f, lapel);
    }

    /// A panel down the middle, with these half widths in degrees.
    Part Front(float low, float high, float lowYaw, float highYaw, float lift, Color color)
    {
        return m_shape.Patch(m_model, low, high, {-lowYaw, lowYaw}, {-highYaw, highYaw}, lift, color);
    }

    Part Hoop(float low, float high, Color color) { return m_shape.Wrap(m_model, low, high, kPrint, color); }

    Part Button(float yaw, float height, Color color)
    {
        // The dome is built along y. The pitch of 90 lays it flat, and the yaw turns it to face
        // outwards.
        return m_model.Dome({0.026f, 0.018f, 0.026f}, color, 4)
            .Turn(90, yaw, 0)
            .At(m_shape.Point(yaw, height, kFacing));
    }

    void Buttons(Color color)
    {
        for (const float height : {0.78f, 0.9f, 1.02f})
            Button(0, height, color);
    }

    // Its size and place are fixed and don't follow the build, unlike what goes through m_shape.
    void Neckband(Color color) { m_model.Torus(0.15f, 0.04f, color, 8, 4).Pitch(10).At(0, 1.175f, 0.005f); }

    // Narrow at the bottom, 22 to 26 degrees, and from the middle to 95 at the neck, which gives
    // the pointed tips. Its lift of 0.03 is above kFacing, so it covers the panels beneath.
    void Collar(Color color) { m_shape.Patch(m_model, 1.07f, kNeck, {22, 26}, {0, 95}, 0.03f, color).MirrorX(); }

    // References only, so a Tailor must not outlive the figure and the shape.
    const Figure& m_figure;
    const TorsoShape& m_shape;
    Color m_color;
    Color m_trim;
    Model m_model;
};

}  // namespace

// The Tailor lives until the end of this statement, and Dress() returns the model by value, so
// nothing refers back to it.
Model TorsoModel(const Figure& figure, const TorsoShape& shape) { return Tailor(figure, shape).Dress(); }

}  // namespace Quillo::Content
