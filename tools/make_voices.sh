#!/usr/bin/env bash
# Generates the eight right/wrong voice prompts in resources/sounds/.
#
# The clips are synthesised from scratch with espeak-ng and post-processed
# with sox, so they are our own work and can be regenerated at any time:
#
#   tools/make_voices.sh            (needs: espeak-ng sox; apt-get install -y espeak-ng sox)
#
# Every clip ends up as RIFF WAVE, 16-bit signed PCM, mono, 16 kHz, 0.4-1.2 s
# long and peak-normalised, because that is what the player expects: short
# enough not to hold up the next question, small enough to ship in the .qrc.
# The script checks each file with soxi afterwards and stops with an error if
# any of them is off, so a changed espeak-ng or sox version cannot silently
# produce clips the program would play wrongly.
set -euo pipefail

cd "$(dirname "$0")/.."
out_dir=resources/sounds
mkdir -p "$out_dir"

for tool in espeak-ng sox soxi; do
  command -v "$tool" >/dev/null 2>&1 || {
    echo "make_voices: '$tool' not found (apt-get install -y espeak-ng sox)" >&2
    exit 1
  }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Target format and length window.
readonly RATE=16000
readonly MIN_SEC=0.4
readonly MAX_SEC=1.2
# If a trimmed clip is longer than this, it is sped up to exactly this length;
# staying a little under MAX_SEC leaves room for rounding in the resampler.
readonly FIT_SEC=1.1

# -R makes sox "repeatable": the dither noise added when going back to 16 bit
# is seeded with a fixed value, so rerunning the script gives identical files
# and git shows no spurious changes.
sox_cmd=(sox -R -V1)

# Prints the duration of a sound file in seconds (decimal).
duration() { soxi -D "$1"; }

# Floating-point comparison helper: fcmp A OP B, e.g. fcmp 1.3 '>' 1.2.
fcmp() { awk -v a="$1" -v b="$3" "BEGIN { exit !(a $2 b) }"; }

# make_clip NAME TEXT [extra sox effects...] -- ESPEAK_ARGS...
#   Synthesises TEXT with espeak-ng ESPEAK_ARGS, applies the optional extra
#   sox effects (used for the child voice), trims the silence espeak-ng puts
#   around every utterance, fits the length into the window and writes
#   $out_dir/NAME.wav in the target format.
make_clip() {
  local name=$1 text=$2
  shift 2
  local extra=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do extra+=("$1"); shift; done
  [ "${1:-}" = "--" ] || { echo "make_clip $name: missing -- before espeak-ng args" >&2; exit 1; }
  shift
  local raw="$work/$name.raw.wav" trimmed="$work/$name.trim.wav"

  espeak-ng "$@" -w "$raw" -- "$text"

  # espeak-ng leaves up to a few hundred ms of silence at both ends. The
  # silence effect only trims the front, so it runs twice with a reverse
  # in between (and one after to restore the order). 1% is well below speech
  # level but above espeak-ng's near-silent tails. The trimmed clip is kept
  # as 32-bit float so the later steps add no extra rounding.
  "${sox_cmd[@]}" "$raw" -e floating-point -b 32 "$trimmed" \
    ${extra[@]+"${extra[@]}"} \
    silence 1 0.02 1% reverse silence 1 0.02 1% reverse

  local len fit=()
  len=$(duration "$trimmed")
  if fcmp "$len" '>' "$FIT_SEC"; then
    # tempo changes speed without changing pitch, so the voice stays the
    # same; the factor brings the clip down to FIT_SEC.
    fit+=(tempo -s "$(awk -v l="$len" -v f="$FIT_SEC" 'BEGIN { printf "%.4f", l / f }')")
  elif fcmp "$len" '<' 0.45; then
    # Very short words ("Wrong!") could fall under the minimum; pad both
    # ends evenly with silence so the sound is centred in the clip.
    local pad
    pad=$(awk -v l="$len" 'BEGIN { printf "%.3f", (0.45 - l) / 2 }')
    fit+=(pad "$pad" "$pad")
  fi

  # The +f5 variant's breath noise leaves a DC offset of about 1%, which
  # would make a click when playback starts and stops; a gentle 60 Hz
  # high-pass removes it without touching the voice (done for every clip so
  # they are all treated alike).
  # Resample, force mono 16-bit signed PCM, and normalise to -1 dBFS so all
  # eight clips play at the same loudness without clipping. The rate effect
  # is written out before gain: left to the -r output option, sox would
  # resample after normalising and the resampler's ripple would move the
  # peak away from -1 dBFS again.
  "${sox_cmd[@]}" "$trimmed" -t wav -e signed-integer -b 16 -c 1 -r "$RATE" \
    "$out_dir/$name.wav" ${fit[@]+"${fit[@]}"} highpass 60 rate -v "$RATE" gain -n -1
}

# Child voice. cmn-latn-pinyin (see below) with the +f5 variant gives a
# female-sounding voice; -p 85 raises its base pitch, and the extra sox
# "pitch 300" shifts all frequencies up three semitones so the formants
# move up as well, which is what makes a voice sound like a child rather
# than just a high-pitched adult. The short words suit a child.
make_clip Child_Right "zheng4 que4" pitch 300 -- -v cmn-latn-pinyin+f5 -p 85
make_clip Child_Wrong "cuo4 wu4"    pitch 300 -- -v cmn-latn-pinyin+f5 -p 85

# Standard Mandarin. The plain "cmn" voice in espeak-ng 1.51 misreads these
# characters: it turns several of them into pinyin with a tone digit and then
# reads that with English rules (回 comes out roughly as "hue-i-two", 确 as
# "kweh-four"). cmn-latn-pinyin reads pinyin with tone numbers as Mandarin
# syllables with the right tones, so the text is given as pinyin:
# 回答正确 / 回答错误.
make_clip Chinese_Right "hui2 da2 zheng4 que4" -- -v cmn-latn-pinyin
make_clip Chinese_Wrong "hui2 da2 cuo4 wu4"    -- -v cmn-latn-pinyin

# Cantonese. The yue voice has a character dictionary, so it is fed the
# colloquial Cantonese phrases directly: 答啱喇 (daap3 ngaam1 laa1,
# "that's right") and 答错喇 (daap3 co3 laa1, "that's wrong").
make_clip Yueyu_Right "答啱喇" -- -v yue
make_clip Yueyu_Wrong "答错喇" -- -v yue

# English.
make_clip English_Right "Correct!" -- -v en-us
make_clip English_Wrong "Wrong!"   -- -v en-us

# Verify every clip. soxi reads the actual header, so this catches a wrong
# container, rate, channel count, sample size or length.
status=0
for name in Child_Right Child_Wrong Chinese_Right Chinese_Wrong \
            Yueyu_Right Yueyu_Wrong English_Right English_Wrong; do
  f="$out_dir/$name.wav"
  problems=()
  if [ ! -s "$f" ]; then
    problems+=("missing or empty")
  else
    [ "$(head -c 4 "$f")" = "RIFF" ]                  || problems+=("not a RIFF file")
    [ "$(soxi -t "$f")" = "wav" ]                     || problems+=("type $(soxi -t "$f")")
    [ "$(soxi -r "$f")" = "$RATE" ]                   || problems+=("rate $(soxi -r "$f")")
    [ "$(soxi -c "$f")" = "1" ]                       || problems+=("channels $(soxi -c "$f")")
    [ "$(soxi -b "$f")" = "16" ]                      || problems+=("bits $(soxi -b "$f")")
    [ "$(soxi -e "$f")" = "Signed Integer PCM" ]      || problems+=("encoding $(soxi -e "$f")")
    len=$(duration "$f")
    if fcmp "$len" '<' "$MIN_SEC" || fcmp "$len" '>' "$MAX_SEC"; then
      problems+=("duration ${len}s outside ${MIN_SEC}-${MAX_SEC}s")
    fi
  fi
  if [ ${#problems[@]} -gt 0 ]; then
    echo "make_voices: $f: ${problems[*]}" >&2
    status=1
  else
    printf '%-18s %s s\n' "$name.wav" "$(duration "$f")"
  fi
done
if [ "$status" -ne 0 ]; then
  echo "make_voices: FAILED - some clips do not meet the format" >&2
  exit 1
fi
echo "make_voices: all clips OK in $out_dir"
