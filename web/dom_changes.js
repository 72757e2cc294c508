// Changes to the page only where a value differs from what it shows: every change makes the
// browser work out the page's style again, and most of the page stays the same from one exercise
// to the next.
const styles = new WeakMap();

export function setText(element, text) {
  if (element.textContent !== text) element.textContent = text;
}

export function setAttribute(element, name, value) {
  if (element.getAttribute(name) !== value) element.setAttribute(name, value);
}

// A property of the element itself: value, checked, disabled, className.
export function setProperty(element, name, value) {
  if (element[name] !== value) element[name] = value;
}

// An inline style, compared with what was set last (the browser reads colours back in its own
// notation).
export function setStyle(element, property, value) {
  let set = styles.get(element);
  if (!set) {
    set = new Map();
    styles.set(element, set);
  }
  if (set.get(property) !== value) {
    element.style[property] = value;
    set.set(property, value);
  }
}
