// The controls of exported Java applets (ours): number and function fields, value labels, the
// animated slider and the drag handles. Appended to the generated source, so it names no import
// of its own and no public class; events reach the applet through the old event model.

// A number field that keeps its last good value while its text is no number.
class RealTextField extends TextField
{
    double value;

    public RealTextField(double initial)
    {
        super(RealLabel.Format(initial), 8);
        value = initial;
    }

    public double GetValue()
    {
        try
        {
            double typed = Double.parseDouble(getText().trim());
            if (!Double.isNaN(typed)) value = typed;
        }
        catch (NumberFormatException e)
        {
        }
        return value;
    }
}

// A field for a function's formula: the text as typed, and its value where it is a number.
class FunctionTextField extends RealTextField
{
    public FunctionTextField(double initial)
    {
        super(initial);
    }

    public FunctionTextField(String formula)
    {
        super(0);
        setText(formula);
    }

    public String GetFormula()
    {
        return getText();
    }
}

// A label that shows a number with five significant digits.
class RealLabel extends Label
{
    public RealLabel(double initial)
    {
        super(Format(initial));
    }

    public void SetValue(double value)
    {
        setText(Format(value));
    }

    static String Format(double value)
    {
        if (Double.isNaN(value) || Double.isInfinite(value)) return String.valueOf(value);
        return String.format(Locale.ROOT, "%.5g", value);
    }
}

// A slider over a number range with its play button; the applet's action starts and stops it.
class AnimateScrollbar extends Panel
{
    static final int STEPS = 1000;
    Scrollbar bar;
    Button button;
    double minimum, maximum;

    public AnimateScrollbar(int orientation, double minimum, double maximum, double value)
    {
        this.minimum = minimum;
        this.maximum = maximum;
        setLayout(new BorderLayout());
        bar = new Scrollbar(orientation, Position(value), 1, 0, STEPS + 1);
        button = new Button("Go");
        add("Center", bar);
        add("East", button);
    }

    int Position(double value)
    {
        if (!(maximum > minimum)) return 0;
        double t = (value - minimum) / (maximum - minimum);
        return (int) Math.round(Math.max(0, Math.min(1, t)) * STEPS);
    }

    public double GetValue()
    {
        return minimum + (maximum - minimum) * bar.getValue() / STEPS;
    }

    public void SetValue(double value)
    {
        bar.setValue(Position(value));
    }

    public Button GetButton()
    {
        return button;
    }
}

// A point of the figure the user drags: its world position, drawn on its canvas.
class DraggableHandle
{
    static final int RADIUS = 5;
    RealCanvas canvas;
    double x, y;

    public DraggableHandle(RealCanvas canvas, double x, double y)
    {
        this.canvas = canvas;
        this.x = x;
        this.y = y;
    }

    public double GetXValue()
    {
        return x;
    }

    public double GetYValue()
    {
        return y;
    }

    // The pointer in the applet's pixels, the canvas's position taken off.
    boolean IsUnder(int px, int py)
    {
        Point at = canvas.getLocation();
        double dx = canvas.ToScreenX(x) - (px - at.x), dy = canvas.ToScreenY(y) - (py - at.y);
        return dx * dx + dy * dy <= (RADIUS + 2) * (RADIUS + 2);
    }

    // Whether the pointer in the applet's pixels is over the canvas.
    boolean IsOnCanvas(int px, int py)
    {
        Point at = canvas.getLocation();
        int cx = px - at.x, cy = py - at.y;
        return cx >= 0 && cy >= 0 && cx <= canvas.CanvasWidth() && cy <= canvas.CanvasHeight();
    }

    void MoveTo(int px, int py)
    {
        Point at = canvas.getLocation();
        x = canvas.ToWorldX(px - at.x);
        y = canvas.ToWorldY(py - at.y);
    }

    void Draw(Graphics g)
    {
        int sx = (int) Math.round(canvas.ToScreenX(x)), sy = (int) Math.round(canvas.ToScreenY(y));
        g.setColor(Color.black);
        g.drawOval(sx - RADIUS, sy - RADIUS, 2 * RADIUS, 2 * RADIUS);
    }
}

// The applet's drag handles and the one being dragged.
class DraggableHandleList
{
    Vector<DraggableHandle> handles = new Vector<DraggableHandle>();
    DraggableHandle dragged;

    public void AddHandle(DraggableHandle handle)
    {
        handles.addElement(handle);
    }

    public boolean OnMouseDown(int x, int y)
    {
        dragged = null;
        for (DraggableHandle handle : handles)
            if (handle.IsUnder(x, y)) dragged = handle;
        return dragged != null;
    }

    // A move off the canvas leaves the handle at its last place on it, where it can be seen and
    // taken again; the drag goes on when the pointer comes back.
    public boolean OnMouseDrag(int x, int y)
    {
        if (dragged == null || !dragged.IsOnCanvas(x, y)) return false;
        dragged.MoveTo(x, y);
        return true;
    }

    public boolean OnMouseUp(int x, int y)
    {
        boolean was = dragged != null;
        dragged = null;
        return was;
    }

    public void Draw(Graphics g)
    {
        for (DraggableHandle handle : handles) handle.Draw(g);
    }

    // The handles keep their world positions when the world shown changes.
    public void OnMappingChanged()
    {
    }
}
