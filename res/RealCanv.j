// The canvas base of exported Java applets (ours): the world box shown, its mapping onto the
// canvas and the drawing helpers the figure's code calls. Appended to the generated source, so
// it names no import of its own and no public class.

// A box that grows to hold every finite point it is given; empty until the first.
class DoubleBoundingBox
{
    public double xmin = Double.POSITIVE_INFINITY, ymin = Double.POSITIVE_INFINITY;
    public double xmax = Double.NEGATIVE_INFINITY, ymax = Double.NEGATIVE_INFINITY;

    public DoubleBoundingBox() {}

    public void Extend(double x, double y)
    {
        if (Double.isNaN(x) || Double.isNaN(y) || Double.isInfinite(x) || Double.isInfinite(y))
            return;
        xmin = Math.min(xmin, x);
        xmax = Math.max(xmax, x);
        ymin = Math.min(ymin, y);
        ymax = Math.max(ymax, y);
    }

    public boolean IsEmpty()
    {
        return !(xmin <= xmax && ymin <= ymax);
    }
}

class RealCanvas extends Canvas
{
    // The world shown: left, bottom, right, top.
    public double worldLeft = -5, worldBottom = -5, worldRight = 5, worldTop = 5;

    // The figure's box with slack added on every side; an empty or flat box still shows room.
    public void SetSlackBounds(double xmin, double ymin, double xmax, double ymax, double slack)
    {
        DoubleBoundingBox box = new DoubleBoundingBox();
        box.Extend(xmin, ymin);
        box.Extend(xmax, ymax);
        if (box.IsEmpty())
        {
            box.Extend(-5, -5);
            box.Extend(5, 5);
        }
        double w = box.xmax - box.xmin, h = box.ymax - box.ymin;
        if (w < 1e-9) { box.xmin -= 1; box.xmax += 1; w = 2; }
        if (h < 1e-9) { box.ymin -= 1; box.ymax += 1; h = 2; }
        worldLeft = box.xmin - w * slack;
        worldRight = box.xmax + w * slack;
        worldBottom = box.ymin - h * slack;
        worldTop = box.ymax + h * slack;
    }

    int CanvasWidth()
    {
        int w = getSize().width;
        return w > 0 ? w : 400;
    }

    int CanvasHeight()
    {
        int h = getSize().height;
        return h > 0 ? h : 400;
    }

    // One scale for both axes, so that circles stay round.
    double Scale()
    {
        return Math.min(CanvasWidth() / (worldRight - worldLeft),
                        CanvasHeight() / (worldTop - worldBottom));
    }

    public double ToScreenX(double x)
    {
        return CanvasWidth() / 2.0 + (x - (worldLeft + worldRight) / 2) * Scale();
    }

    public double ToScreenY(double y)
    {
        return CanvasHeight() / 2.0 - (y - (worldBottom + worldTop) / 2) * Scale();
    }

    public double ToWorldX(double sx)
    {
        return (worldLeft + worldRight) / 2 + (sx - CanvasWidth() / 2.0) / Scale();
    }

    public double ToWorldY(double sy)
    {
        return (worldBottom + worldTop) / 2 - (sy - CanvasHeight() / 2.0) / Scale();
    }

    // Powers as the figure's engine takes them: a non-finite operand gives the base, and an
    // overflow is indeterminate unless the base vanishes.
    public static double safePow(double b, double e)
    {
        if (!Finite(b) || !Finite(e)) return b;
        double r = Math.pow(b, e);
        if (Finite(r)) return r;
        if (Math.abs(b) < 1e-12 && e > 0) return 0;
        return Double.NaN;
    }

    static boolean Finite(double v)
    {
        return !Double.isNaN(v) && !Double.isInfinite(v);
    }

    static int Pixel(double v)
    {
        return (int) Math.round(Math.max(-1e6, Math.min(1e6, v)));
    }

    void Pen(Graphics g, int width)
    {
        if (g instanceof Graphics2D)
            ((Graphics2D) g).setStroke(new BasicStroke(Math.max(1, width)));
    }

    // The radius is in world units.
    public void DrawCircle(Graphics g, double x, double y, double r, int filled, int width)
    {
        if (!Finite(x) || !Finite(y) || !Finite(r)) return;
        int s = Pixel(Math.abs(r) * Scale());
        int cx = Pixel(ToScreenX(x)), cy = Pixel(ToScreenY(y));
        Pen(g, width);
        if (filled != 0) g.fillOval(cx - s, cy - s, 2 * s, 2 * s);
        else g.drawOval(cx - s, cy - s, 2 * s, 2 * s);
    }

    // A point: a disc whose radius is in pixels, at least one, whatever the scale.
    public void DrawPoint(Graphics g, double x, double y, double size)
    {
        if (!Finite(x) || !Finite(y) || !Finite(size)) return;
        int s = Math.max(1, Pixel(Math.abs(size)));
        g.fillOval(Pixel(ToScreenX(x)) - s, Pixel(ToScreenY(y)) - s, 2 * s, 2 * s);
    }

    public void DrawLine(Graphics g, double x1, double y1, double x2, double y2, int width)
    {
        if (!Finite(x1) || !Finite(y1) || !Finite(x2) || !Finite(y2)) return;
        Pen(g, width);
        g.drawLine(Pixel(ToScreenX(x1)), Pixel(ToScreenY(y1)), Pixel(ToScreenX(x2)),
                   Pixel(ToScreenY(y2)));
    }

    // The line a x + b y + c = 0 across the world shown.
    public void DrawInfiniteLine(Graphics g, double a, double b, double c)
    {
        if (!Finite(a) || !Finite(b) || !Finite(c) || (a == 0 && b == 0)) return;
        if (b != 0)
            DrawLine(g, worldLeft, -(a * worldLeft + c) / b, worldRight,
                     -(a * worldRight + c) / b, 1);
        else
            DrawLine(g, -c / a, worldBottom, -c / a, worldTop, 1);
    }

    // A polygon through n world points, filled or outlined; one corner that is not a number
    // leaves it out.
    public void DrawPolygon(Graphics g, double[] xs, double[] ys, int n, int filled)
    {
        int[] px = new int[n], py = new int[n];
        for (int i = 0; i < n; ++i)
        {
            if (!Finite(xs[i]) || !Finite(ys[i])) return;
            px[i] = Pixel(ToScreenX(xs[i]));
            py[i] = Pixel(ToScreenY(ys[i]));
        }
        Pen(g, 1);
        if (filled != 0) g.fillPolygon(px, py, n);
        else g.drawPolygon(px, py, n);
    }

    public void DrawString(Graphics g, double x, double y, String text)
    {
        if (!Finite(x) || !Finite(y)) return;
        g.drawString(text, Pixel(ToScreenX(x)) + 4, Pixel(ToScreenY(y)) - 4);
    }
}
