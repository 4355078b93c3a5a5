#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/media/Bitmap.h"
#include "engine/render/GLContext.h"
#include "engine/render/PictureRows.h"

namespace engine::render {

// Pictures sent to the GPU on a thread of their own, through a context sharing the renderer's:
// making a big texture's storage and sending its rows costs a software rasteriser milliseconds
// (most of it first touching fresh pages), which no frame then pays. Pictures are sent in the
// order given, except that one waited for goes next. A picture's textures are made, filled and
// finished (glFinish) before they are handed out, so the drawing context sees them whole the
// first time it binds them.
//
// Everything but the thread's own work is called on the renderer's thread with its context
// current. Textures handed out are the caller's to delete; those of a picture dropped, or not
// taken when the loader goes, are deleted by the loader.
class GLLoader {
  public:
    // A band of a picture: a texture of its own.
    struct Band {
        unsigned id = 0;
        int width = 0, height = 0;
        bool opaque = false;
    };
    struct Job;
    using JobPtr = std::shared_ptr<Job>;

    // Null when the shared context cannot be made current on the thread (the reason in `error`).
    static std::unique_ptr<GLLoader> start(std::unique_ptr<GLContext::Shared> context,
                                           int maxTextureSize, std::string* error = nullptr);
    ~GLLoader();
    GLLoader(const GLLoader&) = delete;
    GLLoader& operator=(const GLLoader&) = delete;

    // Queues a picture, in bands of `bandRows` rows (0: one texture).
    JobPtr send(media::Bitmap picture, int bandRows);
    // Queues a picture read a few rows at a time as they are sent, opened on the thread: no
    // whole decoded copy of it stands beside its textures. One whose rows cannot be read
    // comes out with no textures.
    JobPtr send(std::unique_ptr<RowSource> rows, int bandRows);
    // Whether take() would not wait.
    bool done(const Job& job) const;
    // Its textures, top band first, waiting for them if need be; once.
    std::vector<Band> take(Job& job);
    // Lets a picture go, sent or not: its textures are deleted.
    void drop(Job& job);
    // Pictures queued or being sent.
    int pending() const;
    // Paced: the thread works only between the frames the frame's thread says it has sent and
    // the next ones (or while it waits for a picture), and begins a step there only when what
    // such steps took so far fits before the next frame. The driver holds a lock shared by the
    // contexts while it makes or fills a texture, which the frame's draws wait for: a band's
    // storage takes milliseconds.
    void setPaced(bool paced);
    // The frame's thread has sent its frame and has no GL work until `nextFrame`.
    void frameSent(std::chrono::steady_clock::time_point nextFrame);
    // The frame's thread is at its next frame.
    void frameBegins();
    // Runs `chore` on the thread between frames (paced), after the pictures queued: work that
    // would slow a frame down wherever it ran beside one. Dropped when the loader goes.
    void runBetweenFrames(std::function<void()> chore);

  private:
    GLLoader(std::unique_ptr<GLContext::Shared> context, int maxTextureSize);
    void run(std::promise<bool>* up);
    JobPtr queue(JobPtr job, int bandRows);
    // Waits until the thread may make a storage (`storage`) or send rows, of `bytes`; false once
    // stopped or the job dropped.
    bool mayWork(const Job& job, std::size_t bytes, bool storage);
    // Waits (with `lock` held on the loader's mutex) until a step of that cost may begin: at
    // once unless paced, or when stopped, or the job is dropped or a picture waited for (a
    // chore's, `job` null: when a picture is queued).
    void waitForRoom(std::unique_lock<std::mutex>& lock, std::chrono::nanoseconds cost,
                     const Job* job);
    // Runs the first chore once there is room for it; false when stopped or a picture came first.
    bool runChore(std::unique_lock<std::mutex>& lock);
    bool stopped() const;
    // Sends one picture; false when the loader stops half way. A picture stopped or dropped half
    // way has its textures deleted.
    bool make(Job& job, std::vector<Band>& bands);

    std::unique_ptr<GLContext::Shared> _context;
    int _maxTextureSize;
    mutable std::mutex _mutex;
    std::condition_variable _wake;  // the thread: a picture queued, or stop
    std::condition_variable _made;  // the renderer's thread: a picture sent
    std::deque<JobPtr> _queue;
    std::vector<JobPtr> _untaken;  // sent, not taken yet
    std::deque<std::function<void()>> _chores;
    int _pending = 0;
    bool _stop = false;
    bool _paced = false;
    bool _between = false;
    std::chrono::steady_clock::time_point _betweenSince, _nextFrame;
    // What a byte of storage made and of rows sent took (the thread's own), the longest lately.
    double _storageNs = 1.0, _rowsNs = 1.0;
    double _readNs = 4.0;   // a byte of rows read from a row source and sent
    double _choreNs = 5e6;  // a chore's, the longest lately
    int _waitedFor = 0;     // take() calls waiting: the frame's thread draws nothing meanwhile
    std::thread _thread;
};

// Shared with the renderer: storage for one level, sampled linearly and clamped (set before the
// storage, so a driver that sizes it from the sampling reserves no mipmap chain; `coverage`: one
// byte a pixel, read as premultiplied white of that alpha), and straight RGBA premultiplied into
// `out` (true when every pixel is opaque).
void allocTexture(unsigned id, int width, int height, bool coverage = false);
bool premultiplyInto(const uint8_t* rgba, std::size_t pixels, uint8_t* out);

}  // namespace engine::render
