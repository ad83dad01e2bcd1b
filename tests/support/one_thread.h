// A part built with the work the kernel and the CAD layer spread over
// threads done on one thread, and the part built on threads set against
// it: spreading the work must not change the solid.
#pragma once

#include <gtest/gtest.h>

#include <OSD_Parallel.hxx>
#include <OSD_ThreadPool.hxx>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/cad/document.h"
#include "platform/cad/solid.h"
#include "support/temp_dir.h"

namespace rovindel::testing {

// Everything the kernel and the layer run on threads runs on the calling
// thread alone while this lives.
class OnOneThread {
 public:
  OnOneThread()
      : kernelThreads_(OSD_Parallel::ToUseOcctThreads()), poolThreads_(OSD_ThreadPool::DefaultPool()->NbThreads()) {
    OSD_Parallel::SetUseOcctThreads(true);
    OSD_ThreadPool::DefaultPool()->Init(1);
  }
  ~OnOneThread() {
    OSD_ThreadPool::DefaultPool()->Init(poolThreads_);
    OSD_Parallel::SetUseOcctThreads(kernelThreads_);
  }
  OnOneThread(const OnOneThread&) = delete;
  OnOneThread& operator=(const OnOneThread&) = delete;

 private:
  bool kernelThreads_;
  int poolThreads_;
};

// The two parts face for face and in the same order: each printed as its
// STEP file, but for the time it was written, and the features each face
// is drawn for following the faces in the mesh.
inline void ExpectSameFaces(const cad::Document& threaded, const cad::Document& oneThread) {
  const TempDir dir;
  auto printed = [&](const cad::Document& doc, const std::string& name) {
    cad::SaveStep(doc, dir / name, "Part");
    std::ifstream in(dir / name, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t stamp = text.find("FILE_NAME(");
    if (stamp != std::string::npos) text.erase(stamp, text.find(";\n", stamp) - stamp);
    return text;
  };
  const std::string text = printed(threaded, "threaded.step");
  EXPECT_NE(text.find("ADVANCED_FACE"), std::string::npos);
  EXPECT_TRUE(text == printed(oneThread, "one-thread.step")) << "the STEP files differ";
  const cad::SolidMesh a = cad::MeshSolid(threaded, cad::kSizeDeflection);
  const cad::SolidMesh b = cad::MeshSolid(oneThread, cad::kSizeDeflection);
  EXPECT_EQ(a.triangles, b.triangles);
  EXPECT_EQ(a.triangleFeature, b.triangleFeature);
}

}  // namespace rovindel::testing
