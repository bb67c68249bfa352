#!/usr/bin/env python3
"""Draws the layers of the story's portraits and the tutorial hand into content/art/story/.

Every layer of a portrait shares one 200 by 200 frame, so that the portrait skeleton stacks them unmoved. Bodies,
heads and hair are drawn light and are tinted by the skeleton; faces and outlines keep their own colours.
"""
import pathlib

OUT = pathlib.Path(__file__).resolve().parents[2] / "content" / "art" / "story"
INK = "#5a3a28"


def svg(body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 200">\n'
            f'<defs>{defs}</defs>\n<g stroke="{INK}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round">\n'
            f'{body}\n</g>\n</svg>\n')


SHADE = ('<linearGradient id="shade" x1="0" y1="0" x2=".35" y2="1"><stop offset="0" stop-color="#ffffff"/>'
         '<stop offset="1" stop-color="#d8d2cc"/></linearGradient>')

LAYERS = {
    "body": svg('<path d="M26 204Q30 166 62 156Q84 150 100 152Q116 150 138 156Q170 166 174 204Z" fill="url(#shade)"/>'
                '<path d="M80 154L100 178L120 154" fill="none" stroke-width="3.5"/>'
                '<path d="M60 176Q64 192 62 204M140 176Q136 192 138 204" fill="none" stroke-width="3" stroke-opacity=".4"/>',
                SHADE),
    "head": svg('<rect x="88" y="128" width="24" height="30" rx="8" fill="url(#shade)"/>'
                '<ellipse cx="57" cy="98" rx="9" ry="13" fill="url(#shade)"/><ellipse cx="143" cy="98" rx="9" ry="13" fill="url(#shade)"/>'
                '<ellipse cx="100" cy="92" rx="44" ry="49" fill="url(#shade)"/>', SHADE),
    # Hair: a back layer behind the head and a front layer over the brow.
    "hair_olvyn_front": svg('<path d="M56 88Q52 46 92 40Q132 34 146 70Q148 84 144 92Q134 70 116 66Q112 76 98 74Q104 66 96 62Q82 76 58 90Z" fill="url(#shade)"/>', SHADE),
    "hair_hestel_back": svg('<circle cx="100" cy="40" r="24" fill="url(#shade)"/>', SHADE),
    "hair_hestel_front": svg('<path d="M54 96Q50 50 100 46Q150 50 146 96Q140 74 126 66Q110 60 100 70Q90 60 74 66Q60 74 54 96Z" fill="url(#shade)"/>'
                             '<path d="M76 62Q88 56 96 64M108 62Q118 56 128 64" fill="none" stroke-width="2.5" stroke-opacity=".5"/>', SHADE),
    "hair_kestin_front": svg('<path d="M56 84L60 56L72 64L78 40L92 56L100 34L110 54L124 40L128 62L142 54L144 86Q132 72 100 70Q70 70 56 84Z" fill="url(#shade)"/>', SHADE),
    "hair_pendrik_front": svg('<path d="M56 100Q50 70 62 62Q64 80 66 96Z M144 100Q150 70 138 62Q136 80 134 96Z" fill="url(#shade)"/>'
                              '<path d="M78 124Q90 114 100 122Q110 114 122 124Q112 132 100 126Q88 132 78 124Z" fill="url(#shade)"/>', SHADE),
    "hair_lioma_back": svg('<path d="M50 90Q46 40 100 38Q154 40 150 90L156 170Q128 180 100 176Q72 180 44 170Z" fill="url(#shade)"/>', SHADE),
    "hair_lioma_front": svg('<path d="M56 96Q56 48 100 46Q144 48 144 96Q130 66 100 62Q76 64 70 80Q64 88 56 96Z" fill="url(#shade)"/>', SHADE),
    "hair_pelsa_back": svg('<path d="M50 92Q46 42 100 40Q154 42 150 92L150 132Q126 140 100 138Q74 140 50 132Z" fill="url(#shade)"/>', SHADE),
    "hair_pelsa_front": svg('<path d="M56 92Q54 46 100 44Q146 46 144 92L140 80L128 84L124 70L108 78L100 64L90 78L76 70L72 84L60 80Z" fill="url(#shade)"/>', SHADE),
    "hair_borrel_front": svg('<path d="M58 80Q62 48 100 46Q138 48 142 80Q124 66 100 68Q76 66 58 80Z" fill="url(#shade)"/>'
                             '<path d="M58 104Q60 150 100 152Q140 150 142 104Q130 122 100 118Q70 122 58 104Z" fill="url(#shade)"/>', SHADE),
    "hair_wendrick_front": svg(''.join(f'<circle cx="{x}" cy="{y}" r="15" fill="url(#shade)"/>' for x, y in
                                       [(62, 78), (72, 58), (90, 46), (110, 46), (128, 58), (138, 78)]), SHADE),
    "glasses": svg('<circle cx="82" cy="98" r="14" fill="#ffffff" fill-opacity=".25" stroke-width="3.5"/>'
                   '<circle cx="118" cy="98" r="14" fill="#ffffff" fill-opacity=".25" stroke-width="3.5"/>'
                   '<path d="M96 98H104" fill="none" stroke-width="3.5"/>'),
    "cap": svg('<path d="M54 74Q56 34 100 32Q144 34 146 74Z" fill="url(#shade)"/><path d="M96 72Q140 66 170 76Q150 84 100 80Z" fill="url(#shade)"/>'
               '<circle cx="100" cy="32" r="5" fill="url(#shade)"/>', SHADE),
    "hat": svg('<path d="M42 74Q100 58 158 74Q150 82 100 80Q50 82 42 74Z" fill="url(#shade)"/><path d="M66 72Q64 34 100 30Q136 34 134 72Q100 64 66 72Z" fill="url(#shade)"/>'
               '<path d="M66 62Q100 56 134 62" fill="none" stroke-width="6" stroke="#8a5a3a"/>', SHADE),
    # The dog and the phone have shapes of their own.
    "dog_head": svg('<path d="M50 60Q36 64 40 110Q46 126 60 116Q64 90 66 70Z" fill="#b98a5c"/>'
                    '<path d="M150 60Q164 64 160 110Q154 126 140 116Q136 90 134 70Z" fill="#b98a5c"/>'
                    '<path d="M60 100Q58 52 100 50Q142 52 140 100Q144 140 100 146Q56 140 60 100Z" fill="#f1dcbf"/>'
                    '<ellipse cx="100" cy="116" rx="26" ry="20" fill="#fff6e8"/>'
                    '<ellipse cx="100" cy="106" rx="9" ry="6" fill="#3a2414"/>'
                    '<ellipse cx="124" cy="78" rx="14" ry="12" fill="#b98a5c" stroke="none"/>'),
    "dog_body": svg('<path d="M36 204Q40 160 100 156Q160 160 164 204Z" fill="#f1dcbf"/>'
                    '<path d="M70 160Q100 174 130 160" fill="none" stroke="#d2463e" stroke-width="9"/>'
                    '<circle cx="100" cy="174" r="7" fill="#ffd24a"/>'),
    "phone": svg('<rect x="52" y="26" width="96" height="164" rx="18" fill="#4b4f5c"/>'
                 '<rect x="62" y="44" width="76" height="118" rx="8" fill="#9fdcff" stroke-width="3"/>'
                 '<circle cx="100" cy="176" r="6" fill="#2e313a" stroke-width="2"/>'
                 '<path d="M80 84Q80 70 100 70Q120 70 120 84V96Q120 110 100 110Q80 110 80 96Z" fill="#ffffff" stroke-width="3"/>'
                 '<path d="M92 124L100 114L108 124" fill="none" stroke-width="3"/>'
                 '<path d="M84 138H116" fill="none" stroke-width="3"/>'),
}

# Each expression: eyes, brows and mouth on the same frame as the head.
EYES = {
    "open": '<ellipse cx="82" cy="98" rx="6" ry="8" fill="#3a2414" stroke="none"/><ellipse cx="118" cy="98" rx="6" ry="8" fill="#3a2414" stroke="none"/>'
            '<circle cx="84" cy="95" r="2.2" fill="#fff" stroke="none"/><circle cx="120" cy="95" r="2.2" fill="#fff" stroke="none"/>',
    "wide": '<circle cx="82" cy="97" r="10" fill="#fff" stroke-width="3"/><circle cx="118" cy="97" r="10" fill="#fff" stroke-width="3"/>'
            '<circle cx="82" cy="98" r="5" fill="#3a2414" stroke="none"/><circle cx="118" cy="98" r="5" fill="#3a2414" stroke="none"/>',
    "happy": '<path d="M74 100Q82 90 90 100M110 100Q118 90 126 100" fill="none" stroke-width="4"/>',
    "closed": '<path d="M74 98Q82 104 90 98M110 98Q118 104 126 98" fill="none" stroke-width="4"/>',
    "side": '<ellipse cx="86" cy="96" rx="6" ry="8" fill="#3a2414" stroke="none"/><ellipse cx="122" cy="96" rx="6" ry="8" fill="#3a2414" stroke="none"/>',
    "half": '<path d="M74 96H90M110 96H126" fill="none" stroke-width="3"/><ellipse cx="82" cy="100" rx="6" ry="5" fill="#3a2414" stroke="none"/>'
            '<ellipse cx="118" cy="100" rx="6" ry="5" fill="#3a2414" stroke="none"/>',
    "wink": '<ellipse cx="82" cy="98" rx="6" ry="8" fill="#3a2414" stroke="none"/><path d="M110 100Q118 92 126 100" fill="none" stroke-width="4"/>',
}
BROWS = {
    "calm": '<path d="M72 80Q82 76 92 80M108 80Q118 76 128 80" fill="none" stroke-width="3.5"/>',
    "up": '<path d="M72 74Q82 68 92 74M108 74Q118 68 128 74" fill="none" stroke-width="3.5"/>',
    "angry": '<path d="M72 76L92 84M128 76L108 84" fill="none" stroke-width="4"/>',
    "sad": '<path d="M72 84L92 77M128 84L108 77" fill="none" stroke-width="3.5"/>',
    "one": '<path d="M72 80Q82 76 92 80M108 72Q118 68 128 76" fill="none" stroke-width="3.5"/>',
}
MOUTHS = {
    "smile": '<path d="M86 120Q100 132 114 120" fill="none" stroke-width="4"/>',
    "grin": '<path d="M82 116Q100 142 118 116Z" fill="#a8322e" stroke-width="3.5"/><path d="M88 118H112" fill="none" stroke="#fff" stroke-width="3"/>',
    "o": '<ellipse cx="100" cy="124" rx="8" ry="10" fill="#a8322e" stroke-width="3.5"/>',
    "flat": '<path d="M88 124H112" fill="none" stroke-width="4"/>',
    "frown": '<path d="M86 128Q100 116 114 128" fill="none" stroke-width="4"/>',
    "wavy": '<path d="M84 124Q90 118 96 124Q102 130 108 124Q112 120 116 124" fill="none" stroke-width="3.5"/>',
    "side": '<path d="M90 124Q104 128 114 118" fill="none" stroke-width="4"/>',
    "talk": '<path d="M88 118Q100 134 112 118Q100 124 88 118Z" fill="#a8322e" stroke-width="3.5"/>',
}
CHEEKS = '<ellipse cx="70" cy="114" rx="8" ry="5" fill="#f29a8e" fill-opacity=".6" stroke="none"/><ellipse cx="130" cy="114" rx="8" ry="5" fill="#f29a8e" fill-opacity=".6" stroke="none"/>'
EXTRAS = {
    "sweat": '<path d="M140 70Q146 80 140 86Q134 80 140 70Z" fill="#9fdcff" stroke-width="2.5"/>',
    "thought": '<circle cx="150" cy="60" r="5" fill="#fff" stroke-width="2.5"/><circle cx="162" cy="44" r="8" fill="#fff" stroke-width="2.5"/>',
    "sparkle": '<path d="M150 56L154 66L164 70L154 74L150 84L146 74L136 70L146 66Z" fill="#ffe873" stroke-width="2.5"/>',
    "steam": '<path d="M150 58Q160 50 154 42M160 66Q172 58 166 50" fill="none" stroke-width="3"/>',
    "note": '<path d="M146 52V74" fill="none" stroke-width="3"/><ellipse cx="141" cy="75" rx="6" ry="4.5" fill="' + INK + '" stroke="none"/>'
            '<path d="M146 52Q154 54 156 62" fill="none" stroke-width="3"/>',
    "": "",
}
FACES = {
    "default": ("open", "calm", "smile", True, ""),
    "frustrated": ("half", "angry", "wavy", False, "steam"),
    "surprised": ("wide", "up", "o", False, ""),
    "thinking": ("side", "one", "side", False, "thought"),
    "worried": ("open", "sad", "wavy", False, "sweat"),
    "encouraging": ("happy", "up", "grin", True, ""),
    "doubtful": ("half", "one", "flat", False, ""),
    "joyous": ("happy", "up", "grin", True, "sparkle"),
    "charming": ("wink", "calm", "smile", True, "sparkle"),
    "relaxed": ("closed", "calm", "smile", True, ""),
    "annoyed": ("half", "angry", "flat", False, ""),
    "discouraged": ("closed", "sad", "frown", False, ""),
    "calling": ("open", "up", "talk", True, "note"),
    "talking": ("open", "calm", "talk", True, ""),
}


def face(eyes, brows, mouth, cheeks, extra):
    return svg(BROWS[brows] + EYES[eyes] + MOUTHS[mouth] + (CHEEKS if cheeks else "") + EXTRAS[extra])


HAND = ('<linearGradient id="skin" x1="0" y1="0" x2=".4" y2="1"><stop offset="0" stop-color="#ffe2c6"/>'
        '<stop offset="1" stop-color="#f2b98e"/></linearGradient>'
        '<linearGradient id="cuff" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7cc6ff"/>'
        '<stop offset="1" stop-color="#3a9fea"/></linearGradient>')
# The tip of the index finger is the picture's centre, so that the hand points at where it stands.
HAND_BODY = ('<g transform="translate(100 100) rotate(-28)">'
             # the cuff, the fist with its curled fingers and thumb, and the pointing finger on top
             '<rect x="-14" y="112" width="70" height="34" rx="9" fill="url(#cuff)"/>'
             '<rect x="-18" y="50" width="78" height="72" rx="26" fill="url(#skin)"/>'
             '<path d="M16 56Q30 50 36 62M36 60Q50 54 56 68M40 84Q54 80 58 94" fill="none" stroke-width="3"/>'
             '<path d="M-18 78Q-34 70 -34 88Q-32 104 -10 106" fill="url(#skin)"/>'
             '<rect x="-11" y="0" width="24" height="80" rx="12" fill="url(#skin)"/>'
             '<path d="M-4 10Q1 6 6 10" fill="none" stroke-width="2.5" stroke-opacity=".5"/>'
             '</g>')


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, text in LAYERS.items():
        (OUT / f"{name}.svg").write_text(text)
    faces = OUT / "faces"
    faces.mkdir(exist_ok=True)
    for name, parts in FACES.items():
        (faces / f"{name}.svg").write_text(face(*parts))
    (OUT / "hand.svg").write_text(svg(HAND_BODY, HAND))


if __name__ == "__main__":
    main()
