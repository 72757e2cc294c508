// The core's texts are short and mostly plain ASCII; a decoder call costs more than reading such
// a text byte by byte, and a graph brings some fifty of them.
const decoder = new TextDecoder();
const SHORT = 64;

export function decodeText(bytes) {
  if (bytes.length > SHORT) return decoder.decode(bytes);
  let text = '';
  for (let i = 0; i < bytes.length; ++i) {
    const b = bytes[i];
    if (b >= 0x80) return decoder.decode(bytes);
    text += String.fromCharCode(b);
  }
  return text;
}
