// MiniMessage as the game's library reads it, written from its published format
// (docs.advntr.dev/minimessage) and its gradient arithmetic, for the tags the copy form uses.
// No reader of it exists outside Java, so this one stands in; it shares nothing with the writer.
//
//   node minimessage.mjs gradient '#000000' '#0B0000' 23   prints the colour of each code point

// The colour of each of `size` code points inside <gradient:from:to>, as Adventure works it out
// since 4.13.1: the position along the gradient in double precision, its fraction cast to
// float, then TextColor.lerp in float (every operation rounded to float: Math.fround), each
// component rounded half up (Java's Math.round).
export function gradientColors(from, to, size) {
  const colors = [from, to];
  const multiplier = size === 1 ? 0 : (colors.length - 1) / (size - 1);
  const result = [];
  for (let index = 0; index < size; index++) {
    const position = index * multiplier; // phase 0
    const lowUnclamped = Math.floor(position);
    const high = Math.ceil(position) % colors.length;
    const low = lowUnclamped % colors.length;
    const t = Math.fround(Math.fround(position) - lowUnclamped);
    result.push(lerp(t, colors[low], colors[high]));
  }
  return result;
}

function lerp(t, a, b) {
  const clamped = Math.min(1, Math.max(0, t));
  let rgb = 0;
  for (const shift of [16, 8, 0]) {
    const x = (a >> shift) & 0xff;
    const y = (b >> shift) & 0xff;
    const value = Math.fround(x + Math.fround(clamped * (y - x)));
    rgb |= Math.round(value) << shift;
  }
  return rgb;
}

export const hex = (rgb) => '#' + rgb.toString(16).toUpperCase().padStart(6, '0');

const STYLE_TAGS = {
  b: 'bold', bold: 'bold',
  i: 'italic', italic: 'italic', em: 'italic',
  u: 'underline', underlined: 'underline',
  st: 'strike', strikethrough: 'strike',
};

// Tag names the library knows besides these; none may appear in what the form writes, as the
// nickname's own text never becomes a tag.
const OTHER_TAGS = new Set(['color', 'colour', 'c', 'gradient', 'rainbow', 'transition', 'reset',
  'obf', 'obfuscated', 'click', 'hover', 'key', 'lang', 'tr', 'translate', 'lang_or', 'tr_or',
  'translate_or', 'insert', 'insertion', 'font', 'newline', 'br', 'selector', 'sel', 'score',
  'nbt', 'data', 'pride', 'shadow', 'sprite', 'head']);

// Reads `text` into characters with their looks: [{text, bold, italic, underline, strike,
// color}], or throws with what the library or the game would do instead.
export function readMiniMessage(text) {
  // The library refuses the whole message where § stands before a legacy code character;
  // the game's renderer takes any other § and the character after it as a code.
  if (/\u00a7/.test(text)) throw new Error('a § the game reads as a formatting code');
  const out = [];
  const depth = { bold: 0, italic: 0, underline: 0, strike: 0 };
  const colors = []; // {color} or {gradient: [from, to], start}
  const look = () => {
    const top = colors[colors.length - 1];
    return {
      bold: depth.bold > 0, italic: depth.italic > 0, underline: depth.underline > 0,
      strike: depth.strike > 0, color: top && top.color !== undefined ? top.color : null,
    };
  };
  const pushText = (s) => {
    for (const point of s) out.push({ text: point, ...look() });
  };
  let pending = '';
  const flush = () => { pushText(pending); pending = ''; };
  for (let i = 0; i < text.length;) {
    if (text[i] === '\\' && (text[i + 1] === '<' || text[i + 1] === '\\')) {
      pending += text[i + 1];
      i += 2;
      continue;
    }
    if (text[i] === '<') {
      const end = text.indexOf('>', i);
      const m = end < 0 ? null : /^<(\/?)([!?#]?[a-z0-9_-]+)((?::[^:>]*)*)>$/i.exec(text.slice(i, end + 1));
      const name = m ? m[2].toLowerCase() : '';
      const args = m && m[3] ? m[3].slice(1).split(':') : [];
      if (m && (STYLE_TAGS[name] || OTHER_TAGS.has(name) || /^#[0-9a-f]{6}$/.test(name))) {
        flush();
        const closing = m[1] === '/';
        if (STYLE_TAGS[name]) {
          depth[STYLE_TAGS[name]] += closing ? -1 : 1;
        } else if (name === 'color' || name === 'colour' || name === 'c' || name.startsWith('#')) {
          if (closing) colors.pop();
          else colors.push({ color: parseInt((name.startsWith('#') ? name : args[0]).slice(1), 16) });
        } else if (name === 'gradient') {
          if (!closing) {
            colors.push({ gradient: args.map((a) => parseInt(a.slice(1), 16)), start: out.length });
          } else {
            const g = colors.pop();
            const inside = out.slice(g.start);
            const steps = gradientColors(g.gradient[0], g.gradient[1], inside.length);
            inside.forEach((c, k) => { if (c.color === null) c.color = steps[k]; });
          }
        } else {
          throw new Error(`a <${name}> tag`);
        }
        i = end + 1;
        continue;
      }
    }
    pending += text[i++];
  }
  flush();
  return out;
}

if (process.argv[2] === 'gradient') {
  const [from, to, size] = process.argv.slice(3);
  console.log(gradientColors(parseInt(from.slice(1), 16), parseInt(to.slice(1), 16), Number(size))
    .map(hex).join(' '));
}
