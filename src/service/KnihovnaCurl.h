#pragma once

#include <curl/curl.h>

#include <QString>

// libcurl and the two OpenSSL calls of the service's own authority, loaded when the first job
// talks to the service: linked, curl and the twenty libraries behind it would be loaded and
// relocated before the program's first frame. The job that loads them runs on a worker.
namespace kvizel {

struct TKnihovnaCurl {
  CURLcode (*global_init)(long) = nullptr;
  CURL* (*easy_init)() = nullptr;
  void (*easy_cleanup)(CURL*) = nullptr;
  void (*easy_reset)(CURL*) = nullptr;
  CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
  CURLcode (*easy_perform)(CURL*) = nullptr;
  CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
  const char* (*easy_strerror)(CURLcode) = nullptr;
  curl_slist* (*slist_append)(curl_slist*, const char*) = nullptr;
  void (*slist_free_all)(curl_slist*) = nullptr;
  // OpenSSL, for an extra trusted authority: SSL_CTX_get_cert_store, X509_STORE_load_file.
  void* (*ssl_ctx_get_cert_store)(const void*) = nullptr;
  int (*x509_store_load_file)(void*, const char*) = nullptr;
};

// Loaded once, with curl_global_init done; null with a Czech message when a library or a
// function is missing.
const TKnihovnaCurl* KnihovnaCurl(QString* chyba = nullptr);

}  // namespace kvizel
