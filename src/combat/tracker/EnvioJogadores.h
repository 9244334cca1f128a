#pragma once
// What the master sends to the players from the tracker, without widgets: a marked piece
// of his notes as a message or as a note on their characters, the selected combatant's
// picture and a creature's appearance. A recipient is a character id taken from the
// campaign's list ("Todos" is id 0), never a name looked up again.
//
//   if (const QString r = EnvioJogadores::RecusaTexto(selecao, true); !r.isEmpty()) Alerta(r);
//   EnvioJogadores::Envia(EnvioJogadores::Mensagem(selecao, destino));   // throws when refused
//   const auto falhas = EnvioJogadores::Anota(selecao, destino);

#include "GradeIniciativa.h"

#include <QList>
#include <QString>
#include <functional>

struct TDestino {
    QString nome;
    qint64 idPer = 0; // 0: every player character ("Todos")
    bool Todos() const { return idPer == 0; }
    bool operator==(const TDestino &) const = default;
};

// What the sending reaches on the server; tests fake it.
struct TFontesEnvio {
    // AnotarPersonagem(id, texto); throws with the server's reason when refused.
    std::function<void(qint64 idPer, const QString &texto)> Anotar;
};
TFontesEnvio &FontesEnvio();

namespace EnvioJogadores {

inline constexpr int MaxMensagem = 490;
inline const QString SemDestino = QStringLiteral("Defina o Destinatário");

// One command for the live channel: operation, addressee kind, addressee id and text.
struct TEnvio {
    QString op, dest, idDest, comando;
    bool operator==(const TEnvio &) const = default;
};

// Why a selection cannot go ("" when it can): nothing but blanks, or, for a message, more
// than 490 characters.
QString RecusaTexto(const QString &selecao, bool mensagem);

// "|MSG|" + text + "|" to one character, "|ALL|MSG|" + text + "|" to the group; the text
// goes whole, as one escaped field.
TEnvio Mensagem(const QString &texto, const TDestino &destino);
// "|" + id + "|LNK|" + link + "|APP|TIT|" + title + "|" to one character, "|ALL|LNK|…" to
// the group.
TEnvio Imagem(const QString &link, const QString &titulo, const TDestino &destino);

// Queues the command for the current campaign (through the combat's channel service);
// throws when the server did not take it.
void Envia(const TEnvio &envio);

// An http or https address with a host: the only pictures sent.
bool EnderecoWeb(const QString &link);

// The appearance to send from a creature record, or "" when there is none: blank, or
// only (part of) the creature's name.
QString Aparencia(const QString &registroMonstro);

// The title a picture goes out with: the players' name for the combatant (column 4) when
// enemies are kept unknown, otherwise its name.
QString TituloImagem(const IGradeIniciativa &grade, int linha, bool desconhecidos);

// "<o que> enviada para todos" or "<o que> enviada para <nome>".
QString Confirmacao(const QString &oQue, const TDestino &destino);

// Appends the text to the notes of the chosen character, or of every player character
// of the campaign for "Todos" (read now, not from the list). Answers one line per
// character that did not take it: its name and the server's reason.
QStringList Anota(const QString &texto, const TDestino &destino);

}
