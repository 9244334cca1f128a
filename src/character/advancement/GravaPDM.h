#pragma once
// Writes a non-player character made from a creature: the picture links checked without
// blocking, the sheet built, then one server call that creates row, sheet, hit points,
// belongings and experience keys together (or nothing), and the session left ready to open
// the character on its advancement page.
//
//   GravaPDM::Cria(entrada, EdtImg_Cmp->text(), EdtToken->text(), verifica, Uteis::RollDie,
//                  [](const QString &erro) { erro.isEmpty() ? abrir() : TMensagem::Erro(erro); });

#include "FichaPDM.h"

#include <functional>

namespace GravaPDM {

// Answers whether an address is a reachable picture; may answer later, on the interface
// thread. Only called for non-blank text.
using TVerificaImagem = std::function<void(const QString &url, std::function<void(bool imagem)> pronto)>;

// The sheet as INI text, keys in writing order.
QString TextoFicha(const QList<TChaveFicha> &chaves);
// The ledger rows as the server's JSON list (ID_CMP and ID_PER are the server's).
QString ItensJson(const QList<TLinhaLivro> &linhas);

// Empty when the character was created and the session names it (vID_PER, vNomePer,
// vPendentes, vPerNovo and vAbrirNiveis set); otherwise the message to show, with nothing
// left on the server. `imagem` gives the creature's own picture link when the typed one is
// refused.
QString Grava(TEntradaPDM e, const TDado &dado, const TFontePDM &fonte,
              const std::function<QString(const QString &idMonstro)> &imagem);

// Checks the typed links, then Grava; `pronto` gets its answer.
void Cria(TEntradaPDM e, const QString &link, const QString &token, const TVerificaImagem &verifica,
          const TDado &dado, std::function<void(const QString &erro)> pronto);

}
