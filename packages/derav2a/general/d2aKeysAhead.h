// Keys typed ahead of a message. A field that refuses a key tells the user
// once the toolkit is done with the key, and the keys typed on at full
// speed after it are already on their way: an Enter of the same burst
// would take what the field held, or answer the message before it is
// drawn, so that the user never learns why the key went. From the refusal
// until the message is on the screen no key press goes anywhere; a key
// pressed after the message was drawn answers it as usual.
#pragma once

class d2aKeysAhead
{
public:
    // Drops key presses from now on, until a dialog shown meanwhile has
    // been drawn, and only those pressed before it was; while any of these
    // lives.
    d2aKeysAhead();
    ~d2aKeysAhead();
    // For the message about to come: the window library's yield puts the
    // toolkit's own dispatch back when it ends, the keys' judge with it.
    void Renew();

    d2aKeysAhead(const d2aKeysAhead&) = delete;
    d2aKeysAhead& operator=(const d2aKeysAhead&) = delete;
};
