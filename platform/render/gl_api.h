/*
 * Declares a table of OpenGL function pointers and the loader that fills them. Two macro lists
 * name each pointer's type and symbol; this header expands them into extern declarations, and
 * gl_api.cpp expands the same lists again to define the pointers as null and to look them up by
 * name. A call such as glClear(...) in this namespace goes through a pointer, so loadGl has to run
 * with a GL context current before the first call. A gap in the first list makes loadGl return
 * false; a gap in the second just leaves a null pointer, which callers must test before use.
 */
#pragma once

// The GL entry points the renderer uses, loaded at run time through SDL so one binary serves desktop GL and
// GL ES contexts. They live in namespace render, so they never clash with a system libGL's own symbols.
#include <GL/glcorearb.h>

namespace render {

// Each row pairs a pointer type from glcorearb.h with the function's exact GL name. The name does
// double duty: it becomes the C++ variable and, turned into a string by #name in the loader, the
// text looked up in the driver. X stands for a macro taking (type, name), so one new row is enough
// to declare, define and load another required function. The type must match the name: loading
// casts the address to whatever type the row gives, so a mismatch compiles without complaint and
// goes wrong at the call. Each row but the last needs its trailing backslash to keep the list one
// macro.
#define PARKING_GL_FUNCTIONS(X)                                                  \
    X(PFNGLGETSTRINGPROC, glGetString)                                           \
    X(PFNGLGETERRORPROC, glGetError)                                             \
    X(PFNGLGETINTEGERVPROC, glGetIntegerv)                                       \
    X(PFNGLVIEWPORTPROC, glViewport)                                             \
    X(PFNGLCLEARCOLORPROC, glClearColor)                                         \
    X(PFNGLCLEARPROC, glClear)                                                   \
    X(PFNGLENABLEPROC, glEnable)                                                 \
    X(PFNGLDISABLEPROC, glDisable)                                               \
    X(PFNGLBLENDFUNCPROC, glBlendFunc)                                           \
    X(PFNGLBLENDFUNCSEPARATEPROC, glBlendFuncSeparate)                           \
    X(PFNGLDEPTHFUNCPROC, glDepthFunc)                                           \
    X(PFNGLSTENCILFUNCPROC, glStencilFunc)                                       \
    X(PFNGLSTENCILOPPROC, glStencilOp)                                           \
    X(PFNGLDEPTHMASKPROC, glDepthMask)                                           \
    X(PFNGLCULLFACEPROC, glCullFace)                                             \
    X(PFNGLFRONTFACEPROC, glFrontFace)                                           \
    X(PFNGLPOLYGONOFFSETPROC, glPolygonOffset)                                   \
    X(PFNGLPIXELSTOREIPROC, glPixelStorei)                                       \
    X(PFNGLREADPIXELSPROC, glReadPixels)                                         \
    X(PFNGLREADBUFFERPROC, glReadBuffer)                                         \
    X(PFNGLDRAWBUFFERSPROC, glDrawBuffers)                                       \
    X(PFNGLGENVERTEXARRAYSPROC, glGenVertexArrays)                               \
    X(PFNGLBINDVERTEXARRAYPROC, glBindVertexArray)                               \
    X(PFNGLDELETEVERTEXARRAYSPROC, glDeleteVertexArrays)                         \
    X(PFNGLGENBUFFERSPROC, glGenBuffers)                                         \
    X(PFNGLBINDBUFFERPROC, glBindBuffer)                                         \
    X(PFNGLBUFFERDATAPROC, glBufferData)                                         \
    X(PFNGLBUFFERSUBDATAPROC, glBufferSubData)                                   \
    X(PFNGLDELETEBUFFERSPROC, glDeleteBuffers)                                   \
    X(PFNGLVERTEXATTRIBPOINTERPROC, glVertexAttribPointer)                       \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, glEnableVertexAttribArray)               \
    X(PFNGLVERTEXATTRIBDIVISORPROC, glVertexAttribDivisor)                       \
    X(PFNGLDRAWARRAYSPROC, glDrawArrays)                                         \
    X(PFNGLDRAWELEMENTSPROC, glDrawElements)                                     \
    X(PFNGLDRAWELEMENTSINSTANCEDPROC, glDrawElementsInstanced)                   \
    X(PFNGLCREATESHADERPROC, glCreateShader)                                     \
    X(PFNGLSHADERSOURCEPROC, glShaderSource)                                     \
    X(PFNGLCOMPILESHADERPROC, glCompileShader)                                   \
    X(PFNGLGETSHADERIVPROC, glGetShaderiv)                                       \
    X(PFNGLGETSHADERINFOLOGPROC, glGetShaderInfoLog)                             \
    X(PFNGLDELETESHADERPROC, glDeleteShader)                                     \
    X(PFNGLCREATEPROGRAMPROC, glCreateProgram)                                   \
    X(PFNGLATTACHSHADERPROC, glAttachShader)                                     \
    X(PFNGLDETACHSHADERPROC, glDetachShader)                                     \
    X(PFNGLLINKPROGRAMPROC, glLinkProgram)                                       \
    X(PFNGLGETPROGRAMIVPROC, glGetProgramiv)                                     \
    X(PFNGLGETPROGRAMINFOLOGPROC, glGetProgramInfoLog)                           \
    X(PFNGLDELETEPROGRAMPROC, glDeleteProgram)                                   \
    X(PFNGLUSEPROGRAMPROC, glUseProgram)                                         \
    X(PFNGLGETUNIFORMLOCATIONPROC, glGetUniformLocation)                         \
    X(PFNGLUNIFORM1IPROC, glUniform1i)                                           \
    X(PFNGLUNIFORM1FPROC, glUniform1f)                                           \
    X(PFNGLUNIFORM2FPROC, glUniform2f)                                           \
    X(PFNGLUNIFORM3FPROC, glUniform3f)                                           \
    X(PFNGLUNIFORM4FPROC, glUniform4f)                                           \
    X(PFNGLUNIFORM4FVPROC, glUniform4fv)                                         \
    X(PFNGLUNIFORMMATRIX4FVPROC, glUniformMatrix4fv)                             \
    X(PFNGLGENTEXTURESPROC, glGenTextures)                                       \
    X(PFNGLBINDTEXTUREPROC, glBindTexture)                                       \
    X(PFNGLACTIVETEXTUREPROC, glActiveTexture)                                   \
    X(PFNGLTEXIMAGE2DPROC, glTexImage2D)                                         \
    X(PFNGLTEXSUBIMAGE2DPROC, glTexSubImage2D)                                   \
    X(PFNGLCOPYTEXSUBIMAGE2DPROC, glCopyTexSubImage2D)                           \
    X(PFNGLTEXPARAMETERIPROC, glTexParameteri)                                   \
    X(PFNGLGENERATEMIPMAPPROC, glGenerateMipmap)                                 \
    X(PFNGLDELETETEXTURESPROC, glDeleteTextures)                                 \
    X(PFNGLGENFRAMEBUFFERSPROC, glGenFramebuffers)                               \
    X(PFNGLBINDFRAMEBUFFERPROC, glBindFramebuffer)                               \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, glFramebufferTexture2D)                     \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, glFramebufferRenderbuffer)               \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, glCheckFramebufferStatus)                 \
    X(PFNGLDELETEFRAMEBUFFERSPROC, glDeleteFramebuffers)                         \
    X(PFNGLGENRENDERBUFFERSPROC, glGenRenderbuffers)                             \
    X(PFNGLBINDRENDERBUFFERPROC, glBindRenderbuffer)                             \
    X(PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC, glRenderbufferStorageMultisample) \
    X(PFNGLDELETERENDERBUFFERSPROC, glDeleteRenderbuffers)                       \
    X(PFNGLBLITFRAMEBUFFERPROC, glBlitFramebuffer)

// The extern makes this a declaration only, so the files that include the header share the one
// pointer defined in gl_api.cpp. Without it each of them would define its own glClear and the link
// would fail on duplicate symbols. The semicolon belongs inside the macro because the rows of the
// list are separated by nothing but spaces. The helper is undefined again right after its use,
// which keeps its name out of the including files and lets the optional list below define it
// afresh.
#define PARKING_GL_DECLARE(type, name) extern type name;
// The first row becomes extern PFNGLGETSTRINGPROC glGetString; and the others follow the same
// pattern. As this happens inside namespace render, a plain glClear in render code finds the
// pointer, while code outside has to write render::glClear. There is one set of pointers for the
// whole process, filled from whichever context was current when loadGl ran. On some platforms,
// Windows among them, the addresses may differ between contexts, so after creating a new context
// loadGl should run again before drawing.
PARKING_GL_FUNCTIONS(PARKING_GL_DECLARE)
#undef PARKING_GL_DECLARE

/// Entry points the renderer does without where the driver lacks them (null then): freeing the shader
/// compiler's own state until the next compile (GL 4.1, GL ES 2.0) and reading back or loading a linked
/// program as the driver's binary (GL 4.1, GL ES 3.0).
#define PARKING_GL_OPTIONAL_FUNCTIONS(X)                       \
    X(PFNGLRELEASESHADERCOMPILERPROC, glReleaseShaderCompiler) \
    X(PFNGLPROGRAMPARAMETERIPROC, glProgramParameteri)         \
    X(PFNGLGETPROGRAMBINARYPROC, glGetProgramBinary)           \
    X(PFNGLPROGRAMBINARYPROC, glProgramBinary)

#define PARKING_GL_DECLARE(type, name) extern type name;
PARKING_GL_OPTIONAL_FUNCTIONS(PARKING_GL_DECLARE)
#undef PARKING_GL_DECLARE

/// Loads every entry point from the current context; false (with a log line) when one the renderer needs is
/// missing (the optional ones are loaded where there are).
bool loadGl();

}  // namespace render
