// Feeds every copy form of a table of nicknames to the readers the places themselves use, and
// compares what they read with what the preview shows. Run through ./check, which builds the
// program that writes the forms.
//
//   forum (BBCode)    @bbob/parser, its tree rendered by @bbob/html, read by html5lib
//   web page (HTML)   html5lib
//   Discord           discord-markdown (and its HTML: no d-mention anywhere)
//   Minecraft & codes the game's formatting-code rules as plugins translate & codes; where no
//                     hex colour is written, also prismarine-chat
//   MiniMessage       ./minimessage.mjs, from the published format and gradient arithmetic
//   plain Unicode     the letters' Unicode names (read.py)
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { readMiniMessage, hex } from './minimessage.mjs';

const require = createRequire(import.meta.url);
const here = new URL('.', import.meta.url).pathname;
const bbob = require('@bbob/parser');
const bbobHtml = require('@bbob/html');
const discord = require('discord-markdown');
const registry = require('prismarine-registry')('1.20.4');
const ChatMessage = require('prismarine-chat')(registry);

// --- The nicknames: the table, and a spread of gradients ---

function nicknames() {
  const table = readFileSync(here + 'nicknames.jsonl', 'utf8').split('\n')
    .filter((line) => line.trim() && !line.startsWith('//')).map((line) => JSON.parse(line));
  const ends = [['#000000', '#0B0000'], ['#000000', '#171301'], ['#FF0000', '#0000FF'],
    ['#12AB34', '#FE0198'], ['#FFFFFF', '#000000'], ['#808080', '#818181']];
  const gradients = [];
  for (const [from, to] of ends) {
    for (let size = 2; size <= 68; size++) {
      const text = 'abcdefghij klmnopqrstuvwxyzçğışöüİ'.repeat(3).slice(0, size).trimEnd() + 'z';
      gradients.push(`[c=${from}]${text}[/c=${to}]`);
    }
  }
  return [...table, ...gradients];
}

// --- Readers: each gives characters [{text, bold, italic, underline, strike, color}] ---

const plainLook = { bold: false, italic: false, underline: false, strike: false, color: null };

// Forum software reads the tags it knows and leaves the rest as typed. @bbob/parser reads every
// bracketed word as a tag; one no forum knows is put back as its source text (the parser's own
// onlyAllowTags drops the attributes of those).
const FORUM_TAGS = ['b', 'i', 'u', 's', 'color', 'size', 'font', 'url', 'img', 'quote', 'code',
  'list', '*', 'li', 'center', 'left', 'right', 'email', 'spoiler', 'youtube', 'table', 'tr',
  'td', 'sub', 'sup', 'noparse', 'hr', 'h1', 'h2', 'h3', 'indent', 'media', 'user', 'plain'];
const BBCODE_HTML = { b: 'b', i: 'i', u: 'u', s: 's' };

function bbcodeToHtml(text) {
  const escape = (s) => s.replace(/&/g, '&amp;').replace(/</g, '&lt;');
  const convert = (node) => {
    if (typeof node === 'string') return escape(node);
    const content = (node.content || []).map(convert);
    if (!FORUM_TAGS.includes(node.tag.toLowerCase())) {
      const source = (at) => (at ? escape(text.slice(at.from, at.to)) : '');
      return [source(node.start), ...content, source(node.end)].join('');
    }
    if (node.tag === 'color') {
      const color = Object.keys(node.attrs)[0];
      return { tag: 'span', attrs: { style: `color:${color}` }, content };
    }
    if (!BBCODE_HTML[node.tag]) throw new Error(`a [${node.tag}] tag`);
    return { tag: BBCODE_HTML[node.tag], attrs: {}, content };
  };
  return bbobHtml.render(bbob.parse(text).map(convert), { stripTags: false });
}

function readDiscord(text) {
  const html = discord.toHTML(text);
  if (html.includes('d-mention')) throw new Error('a mention: ' + html);
  const out = [];
  const walk = (nodes, look) => {
    for (const node of nodes) {
      const styles = { em: 'italic', strong: 'bold', u: 'underline', strike: 'strike' };
      if (node.type === 'text') for (const point of node.content) out.push({ text: point, ...look });
      else if (styles[node.type]) walk(node.content, { ...look, [styles[node.type]]: true });
      else throw new Error(`a ${node.type}`);
    }
  };
  walk(discord.parser(text, { inline: true }), { ...plainLook });
  return out;
}

// Plugins turn & codes into the game's own: & before a code character, &#RRGGBB as a hex
// colour. The game reads a colour as the end of every style, and § anywhere as a code.
const CODE = /^&(#[0-9A-Fa-f]{6}|[0-9a-fk-orA-FK-OR])/;
const STYLE_CODES = { l: 'bold', o: 'italic', n: 'underline', m: 'strike' };

function readMinecraft(text) {
  if (text.includes('\u00a7')) throw new Error('a § the game reads as a code');
  const out = [];
  let look = { ...plainLook };
  for (let i = 0; i < text.length;) {
    const m = CODE.exec(text.slice(i, i + 8));
    if (!m) {
      const point = String.fromCodePoint(text.codePointAt(i));
      out.push({ text: point, ...look });
      i += point.length;
      continue;
    }
    const code = m[1].toLowerCase();
    if (code.startsWith('#')) look = { ...plainLook, color: parseInt(code.slice(1), 16) };
    else if (code === 'r') look = { ...plainLook };
    else if (STYLE_CODES[code]) look = { ...look, [STYLE_CODES[code]]: true };
    else throw new Error(`the code &${code}`);
    i += m[0].length;
  }
  return out;
}

// prismarine-chat reads § codes but no hex colour, and takes the character after any § as a
// code: only where no hex colour is written, with the & codes translated as plugins do.
function readMinecraftWithPrismarine(text) {
  const translated = text.replace(/&([0-9a-fk-orA-FK-OR])/g, '\u00a7$1');
  const out = [];
  const walk = (node, look) => {
    const inner = { ...look };
    if (node.color === 'reset') Object.assign(inner, plainLook);
    for (const key of ['bold', 'italic', 'underlined', 'strikethrough']) {
      if (node[key] !== undefined) inner[{ underlined: 'underline', strikethrough: 'strike' }[key] || key] = node[key];
    }
    for (const point of node.text || '') out.push({ text: point, ...inner });
    for (const child of node.extra || []) walk(child, inner);
  };
  walk(ChatMessage.fromNotch(translated).json, { ...plainLook });
  return out;
}

function readPython(kind, texts) {
  if (!texts.length) return [];
  const result = JSON.parse(execFileSync('/usr/bin/python3', [here + 'read.py'],
    { input: JSON.stringify({ [kind]: texts }), maxBuffer: 1 << 28 }).toString());
  return result[kind];
}

// --- What each form should show ---

const FORMS = ['plain', 'bbcode', 'html', 'discord', 'minecraft', 'minimessage'];
const usesEmoji = (form) => !['minecraft', 'minimessage'].includes(form);
const carriesColor = (form) => !['plain', 'discord'].includes(form);

function expected(preview, form) {
  const out = [];
  for (const c of preview) {
    if ('emoji' in c) {
      const text = usesEmoji(form) && c.emoji ? c.emoji : c.text;
      for (const point of text) out.push({ text: point, ...plainLook });
      continue;
    }
    if (!usesEmoji(form) && c.text.includes('\u00a7')) continue;
    const text = form === 'plain' ? c.text.normalize('NFC') : c.text;
    if (form === 'plain') { out.push({ ...c, text }); continue; }
    for (const point of text) out.push({ ...c, text: point });
  }
  return out;
}

// Invisible separators left out where they stand alone, not where a mark follows them.
function withoutSeparators(characters) {
  return characters.filter((c, i) => c.text !== '\u200b'
    || /^\p{M}/u.test(characters[i + 1]?.text ?? ''));
}

function styleShows(text, look, form) {
  if (form !== 'plain') return true;
  const base = text.normalize('NFD')[0];
  return /[A-Za-z]/.test(base) || (/[0-9]/.test(base) && !look.italic) || (text === 'ı' && !look.bold);
}

// One entry a code point, so that readers that group characters differently compare alike.
const codePoints = (characters) => characters.flatMap((c) => [...c.text].map((p) => ({ ...c, text: p })));

function difference(want, got, form) {
  want = codePoints(withoutSeparators(want));
  got = codePoints(withoutSeparators(got));
  const wantText = want.map((c) => c.text).join('');
  const gotText = got.map((c) => c.text).join('');
  if (wantText !== gotText) return `text ${JSON.stringify(wantText)} read as ${JSON.stringify(gotText)}`;
  if (want.length !== got.length) return 'characters split differently';
  for (let i = 0; i < want.length; i++) {
    const w = want[i];
    const g = got[i];
    const space = /^\s$/u.test(w.text);
    const shows = styleShows(w.text, w, form);
    const differs = (shows && w.bold !== g.bold)
      || (shows && !(space && form === 'discord') && w.italic !== g.italic)
      || w.underline !== g.underline || w.strike !== g.strike
      || (carriesColor(form) && !space && w.color !== g.color);
    if (differs) {
      const show = (c) => `${c.bold ? 'b' : ''}${c.italic ? 'i' : ''}${c.underline ? 'u' : ''}` +
        `${c.strike ? 's' : ''}${c.color === null ? '' : hex(c.color)}`;
      return `character ${i} ${JSON.stringify(w.text)}: shown ${show(w)}, read ${show(g)}`;
    }
  }
  return '';
}

// --- The run ---

const cases = JSON.parse(execFileSync(here + 'build/dumpforms',
  { input: nicknames().map((n) => JSON.stringify(n)).join('\n') + '\n', maxBuffer: 1 << 28 }).toString());

const attempt = (read) => { try { return read(); } catch (e) { return { error: e.message }; } };
const readings = {
  bbcode: readPython('html', cases.map((c) => attempt(() => bbcodeToHtml(c.forms.bbcode)))
    .map((h) => (typeof h === 'string' ? h : `<error>${h.error}</error>`))),
  html: readPython('html', cases.map((c) => c.forms.html)),
  plain: readPython('plain', cases.map((c) => c.forms.plain)),
  discord: cases.map((c) => attempt(() => readDiscord(c.forms.discord))),
  minecraft: cases.map((c) => attempt(() => readMinecraft(c.forms.minecraft))),
  minimessage: cases.map((c) => attempt(() => readMiniMessage(c.forms.minimessage))),
};

let failures = 0;
const report = (form, c, why) => {
  failures++;
  console.log(`${form}: ${JSON.stringify(c.nickname).slice(0, 120)}\n  wrote ${JSON.stringify(c.forms[form]).slice(0, 200)}\n  ${why}`);
};
for (const form of FORMS) {
  let exact = 0;
  cases.forEach((c, i) => {
    const read = readings[form][i];
    const why = read.error ? `not read as text: ${read.error}` : difference(expected(c.preview, form), read, form);
    if (why) report(form, c, why); else exact++;
  });
  console.log(`${form}: ${exact} of ${cases.length} read back as the preview shows`);
}
let checked = 0;
for (const c of cases) {
  if (/&#/.test(c.forms.minecraft.replace(/&&/g, ''))) continue;
  checked++;
  const why = difference(expected(c.preview, 'minecraft'), readMinecraftWithPrismarine(c.forms.minecraft), 'minecraft');
  if (why) report('minecraft (prismarine-chat)', c, why);
}
console.log(`minecraft (prismarine-chat): ${checked} without a hex colour checked`);
process.exit(failures ? 1 : 0);
