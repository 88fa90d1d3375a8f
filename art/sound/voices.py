"""The spoken lines: what each voice file says, and how it is spoken.

The file names are the game's and keep their spelling; the speech is the text here. A line with a `fit` is one the
game cuts or talks over after that many seconds, and is spoken a little faster when it would run over, but never
faster than a natural pace allows.
"""
import os
import tempfile

from audio import RATE, Sound, load, run, sox

VOICE = "voice_cmu_us_slt_arctic_hts"
# Beyond this the voice stops sounding natural; a line that still does not fit plays on over what follows.
FASTEST = 1.12

PRAISE = 2.0
NAIL_PROMPT = 2.0

# file name: (text spoken, seconds the game gives it or None)
LINES = {
    # spa
    "my face is looking ugly i need a spa treatment.mp3": ("Oh no, my face looks so tired! I need a spa treatment.",
                                                           None),
    "use the soap.mp3": ("Let's wash with the soap.", None),
    "apply the cream.mp3": ("Apply the cream.", None),
    "remove all the pimples.mp3": ("Remove all the pimples.", None),
    "ALL THE PIMPLES ARE GONE NOW .mp3": ("All the pimples are gone now!", None),
    "use the cotton buds to remove the spots.mp3": ("Use the cotton buds to remove the spots.", None),
    "4 SHAPE UP THE EYE BROWS.mp3": ("Shape up the eyebrows.", None),
    "hmm eye brows looks so perfect.mp3": ("Hmmm, the eyebrows look so perfect!", None),
    "use the towel.mp3": ("Use the towel to dry it.", None),
    "feeling much better.mp3": ("I'm feeling much better!", None),
    "shower time.mp3": ("Time for a shower!", None),
    "shower it well.mp3": ("Rinse it well with the shower.", None),
    "wash the face by usig shower.mp3": ("Wash the face with the shower.", None),
    "wow my face loks beautiful thank you so much for your help.mp3": (
        "Wow, my face looks beautiful! Thank you so much for your help!", 5.11),
    # praise, shared by the spa, the wardrobe and the photo studio
    "favourite one.mp3": ("That's my favorite one!", PRAISE),
    "lovely.mp3": ("Lovely!", PRAISE),
    "marvelous.mp3": ("Marvelous!", PRAISE),
    "nice.mp3": ("Nice!", PRAISE),
    "superb.mp3": ("Superb!", PRAISE),
    "too good.mp3": ("That's so good!", PRAISE),
    "very good.mp3": ("Very good!", PRAISE),
    "wonderful.mp3": ("Wonderful!", PRAISE),
    "wow.mp3": ("Wow!", PRAISE),
    # makeup table
    "i need some good make up for the party can you help me.mp3": ("I need party makeup! Can you help me?", 3.0),
    "select a nice eye lense.mp3": ("Select some nice eye lenses.", None),
    "pick a nice shape of eye brows.mp3": ("Pick a nice shape of eyebrows.", None),
    "select a beautiful eye liner.mp3": ("Select a beautiful eyeliner.", None),
    "choose an awesome eye shadow.mp3": ("Let's choose an awesome eyeshadow!", None),
    "choose your favourite eye lashes.mp3": ("Let's choose your favorite eyelashes!", None),
    "choose your favourite blusher.mp3": ("You can choose your favorite blusher.", None),
    "choose an amazing shade of lipstick.mp3": ("Let's choose an amazing shade of lipstick!", None),
    "choose a nice pair of earings.mp3": ("Choose a nice pair of earrings.", None),
    "choose a beautiful necklace.mp3": ("Let's choose a beautiful necklace!", None),
    "choose your favourite hairastyle.mp3": ("You can choose your favorite hairstyle.", None),
    "choose a nice head piece.mp3": ("You can choose a nice headpiece.", None),
    # nail salon
    "get ready to stand out with colourful and shiny naills.mp3": (
        "Get ready to stand out with colorful and shiny nails!", None),
    "amazing.mp3": ("Amazing!", PRAISE),
    "awesome.mp3": ("Awesome!", PRAISE),
    "hmm welldone.mp3": ("Hmmm, well done!", PRAISE),
    "looks good.mp3": ("Looks good!", PRAISE),
    "select your favourite one.mp3": ("Select your favorite one.", NAIL_PROMPT),
    "Choose an amzing shape of nail.mp3": ("Let's choose an amazing nail shape!", NAIL_PROMPT),
    "Select a nice shape.mp3": ("Let's select a nice shape!", NAIL_PROMPT),
    "choose your favourite decorative items.mp3": ("Pick your favorite decorations!", NAIL_PROMPT),
    "pick a nice nail paint.mp3": ("Pick a nice nail polish.", NAIL_PROMPT),
    "lets add some shine to it.mp3": ("Let's make it shine!", NAIL_PROMPT),
    "select your favorite design for the nail.mp3": ("Choose a glittery design you love!", NAIL_PROMPT),
    "choose a great patterm.mp3": ("Pick a great pattern!", NAIL_PROMPT),
    "pick your favourite nail art.mp3": ("Pick your favorite nail art.", NAIL_PROMPT),
    "place the sticker you want on your nail by tapping it.mp3": ("Tap a sticker to stick it on!",
                                                                  NAIL_PROMPT),
    "lets paint the nails .mp3": ("Let's paint the nails!", 1.72),
    # wardrobe
    "its time for dresup can you help me.mp3": ("It's time to dress up! Can you help me?", 2.5),
    "choose a nice hair style.mp3": ("You can choose a nice hairstyle.", None),
    "select  a nice dress.mp3": ("Select a nice dress.", None),
    "select a suitable necklace.mp3": ("Select a suitable necklace.", None),
    "choose a great bottom.mp3": ("Pick some great bottoms to wear.", None),
    "Pick a nice top.mp3": ("Now pick a nice top!", None),
    "pick a nice pair of shoes.mp3": ("Pick a nice pair of shoes.", None),
    # photo studio
    "take a good picture.mp3": ("Take a good picture!", None),
}


def _speak(text, speed):
    with tempfile.TemporaryDirectory() as tmp:
        txt, wav = os.path.join(tmp, "line.txt"), os.path.join(tmp, "line.wav")
        with open(txt, "w") as f:
            f.write(text + "\n")
        params = '(set! hts_engine_params (append hts_engine_params (list (list "-r" %.4f))))' % speed
        run(["text2wave", "-eval", "(%s)" % VOICE, "-eval", params, txt, "-o", wav])
        return load(wav)


def _trimmed(sound, floor_db=-58.0, before=0.03, after=0.06):
    """Cuts the leading and trailing silence, keeping a breath of margin so that soft consonants survive."""
    win = int(0.01 * RATE)
    x = sound.samples
    floor = 10 ** (floor_db / 20)
    loud = [i for i in range(0, len(x) - win, win) if max(abs(v) for v in x[i:i + win]) > floor]
    start = max(loud[0] - int(before * RATE), 0)
    end = min(loud[-1] + win + int(after * RATE), len(x))
    return Sound(x[start:end], 1)


def voice_line(name):
    """Speaks one line, trimmed, with a gentle low cut and an evening-out of its peaks."""
    text, fit = LINES[name]
    line = _trimmed(_speak(text, 1.0))
    if fit and line.seconds > fit:
        line = _trimmed(_speak(text, min(line.seconds / fit * 1.02, FASTEST)))
    # A little compression keeps the short exclamations and the long sentences at one loudness, and the fades make
    # sure no line starts or ends on a click.
    return sox(line, "highpass", "70", "compand", "0.005,0.12", "6:-60,-60,-30,-22,-12,-10,0,-7", "0", "-60",
               "0.005").faded(0.01, 0.03)
