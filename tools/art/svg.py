"""Small helpers that write SVG shapes as text: every picture of the game is built from these."""

OUTLINE = "#0b0e12"


def attrs(**a):
    out = []
    for k, v in a.items():
        if v is None:
            continue
        out.append('%s="%s"' % (k.rstrip("_").replace("_", "-"), v))
    return " ".join(out)


def rect(x, y, w, h, fill, rx=0, stroke=OUTLINE, sw=3, **a):
    return "<rect %s/>" % attrs(x=x, y=y, width=w, height=h, rx=rx or None, fill=fill,
                                 stroke=stroke, stroke_width=sw if stroke else None,
                                 stroke_linejoin="round", **a)


def circle(cx, cy, r, fill, stroke=OUTLINE, sw=3, **a):
    return "<circle %s/>" % attrs(cx=cx, cy=cy, r=r, fill=fill, stroke=stroke,
                                   stroke_width=sw if stroke else None, **a)


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=3, **a):
    return "<ellipse %s/>" % attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke,
                                    stroke_width=sw if stroke else None, **a)


def path(d, fill, stroke=OUTLINE, sw=3, **a):
    return "<path %s/>" % attrs(d=d, fill=fill, stroke=stroke, stroke_width=sw if stroke else None,
                                 stroke_linejoin="round", stroke_linecap="round", **a)


def poly(points, fill, stroke=OUTLINE, sw=3, **a):
    pts = " ".join("%g,%g" % p for p in points)
    return "<polygon %s/>" % attrs(points=pts, fill=fill, stroke=stroke,
                                    stroke_width=sw if stroke else None, stroke_linejoin="round",
                                    **a)


def line(x1, y1, x2, y2, stroke, sw=3, **a):
    return "<line %s/>" % attrs(x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=sw,
                                 stroke_linecap="round", **a)


def text(x, y, s, size, fill="#ffffff", weight="bold", anchor="middle", stroke=None, sw=0):
    return ('<text %s>%s</text>' % (attrs(
        x=x, y=y, font_family="DejaVu Sans", font_size=size, font_weight=weight, fill=fill,
        text_anchor=anchor, dominant_baseline="central", stroke=stroke,
        stroke_width=sw if stroke else None, paint_order="stroke" if stroke else None), s))


def group(items, transform=None, opacity=None):
    return "<g %s>%s</g>" % (attrs(transform=transform, opacity=opacity), "".join(items))


def linear(id_, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join('<stop offset="%g" stop-color="%s"%s/>' % (
        o, c, ' stop-opacity="%g"' % op if op is not None else "")
        for o, c, op in [(st + (None,))[:3] for st in stops])
    return '<linearGradient id="%s" x1="%g" y1="%g" x2="%g" y2="%g">%s</linearGradient>' % (
        id_, x1, y1, x2, y2, s)


def radial(id_, stops, cx=0.5, cy=0.5, r=0.5):
    s = "".join('<stop offset="%g" stop-color="%s"%s/>' % (
        o, c, ' stop-opacity="%g"' % op if op is not None else "")
        for o, c, op in [(st + (None,))[:3] for st in stops])
    return '<radialGradient id="%s" cx="%g" cy="%g" r="%g">%s</radialGradient>' % (
        id_, cx, cy, r, s)


def document(w, h, items, defs=()):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '<defs>%s</defs>%s</svg>\n' % (w, h, w, h, "".join(defs), "".join(items)))
