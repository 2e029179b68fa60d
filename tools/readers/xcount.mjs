// Weighs every text of xcount.jsonl and nicknames.jsonl with twitter-text's parseTweet and
// with the program (build/xweight), and says where they differ. For the table, also where
// the library differs from the figure worked out by hand. Run through ./check-x.
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const here = new URL('.', import.meta.url).pathname;
const twitter = require('twitter-text');
const { version } = require('twitter-text/package.json');

const lines = (file) => readFileSync(here + file, 'utf8').split('\n')
  .filter((line) => line.trim() && !line.startsWith('//')).map((line) => JSON.parse(line));
const cases = [...lines('xcount.jsonl'),
  ...lines('nicknames.jsonl').map((text) => ({ text, what: 'nickname as typed' }))];

// Every unit past ASCII as an escape, so that nothing on the way reads a text's first character
// (a byte order mark, say) as its own.
const asciiJson = (text) => JSON.stringify(text)
  .replace(/[\u007f-\uffff]/g, (c) => '\\u' + c.charCodeAt(0).toString(16).padStart(4, '0'));

const ours = execFileSync(here + 'build/xweight',
  { input: cases.map((c) => asciiJson(c.text)).join('\n') + '\n' })
  .toString().trim().split('\n').map(Number);

let differences = 0;
cases.forEach((c, i) => {
  const library = twitter.parseTweet(c.text, twitter.configs.version3).weightedLength;
  const problems = [];
  if (ours[i] !== library) problems.push(`program ${ours[i]}, library ${library}`);
  if (c.weight !== undefined && c.weight !== library) problems.push(`table ${c.weight}`);
  if (problems.length) {
    differences++;
    console.log(`${JSON.stringify(c.text)} (${c.what}): ${problems.join(', ')}`);
  }
});
console.log(`twitter-text ${version}: ${cases.length} texts, ${differences} differ`);
process.exitCode = differences ? 1 : 0;
