#pragma once
// The character window's invitation questions on the message dialog. The loader asks
// 135 or 138 through IFormMontagem::Pergunta; the window hands that to PerguntaConvite,
// and answers 136 and 139 ("Sim") join the invitation the question carried.

#include "Montagem.h"

#include <QString>
#include <functional>

class TMensagem;
class TRespostas;

namespace PersonagemUi {

inline constexpr const char *DonoRespostas = "Personagem";

// Asks question 135 or 138 ("Sim", none, "Não") with the invitation id in the dialog's
// Tag and the campaign id in its TagString, set right before asking so the dispatcher
// keeps them with this question.
void PerguntaConvite(TMensagem &dialogo, int numero, const QString &texto, qint64 idConvite, const QString &idCmp);

// Answer 91 ("Sim" to question 90, "Limpar Ativos"): the character's active effects of
// its campaign go on the server, its local benefit rows with them, and the window is
// assembled anew. The character is the one the question was asked about (its Tag).
struct TLimparAtivos {
    std::function<void(const QString &idPer)> servidor;
    std::function<void(const QString &idPer)> local;
    std::function<void()> remontar;
};
TLimparAtivos LimparAtivosPadrao();
void RegistrarLimparAtivos(TRespostas &tabela, TLimparAtivos passos = LimparAtivosPadrao());

// Registers answers 136 and 139, and 91. A refusal of the server is thrown, so the dialog shows
// it and nothing changes here; the "Não" buttons have no step.
void RegistrarRespostas(TRespostas &tabela,
                        std::function<TServicosMontagem()> servicos = &Montagem::ServicosPadrao);

}
