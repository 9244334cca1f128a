#pragma once
// The tracker's notes and logs panel without widgets: its three views (the master's
// campaign notes, the turn log as the master sees it, the sheet-change log), their
// counters, the notes save and the clearing of a log. The view in force is known by the
// panel's title.
//
//   const auto vista = NotasMestre::VistaDoTitulo(LbTitulo->text());
//   MemoLogs->setPlainText(NotasMestre::Carrega(vista));
//   LayNCar->setText(NotasMestre::ContadorAbertura(vista, texto.size()));
//   NotasMestre::SalvaNotas(MemoLogs->toPlainText());   // throws when not saved

#include <QString>
#include <functional>

// The campaign row's columns the panel reads and writes; tests fake them. Each throws
// when the server did not answer or refused.
struct TFontesNotas {
    // ANOTACOES, TURNOS or LOG of the current campaign; "" for Null.
    std::function<QString(const QString &coluna)> Ler;
    // Stores ANOTACOES whole.
    std::function<void(const QString &anotacoes)> GravaAnotacoes;
    // Sets TURNOS or LOG to Null.
    std::function<void(const QString &coluna)> Limpa;
};
TFontesNotas &FontesNotas();

namespace NotasMestre {

enum class TVista { Nenhuma, Notas, Turnos, Fichas };

inline const QString TituloNotas = QStringLiteral("Anotações da Campanha");
inline const QString TituloTurnos = QStringLiteral("Logs dos Turnos");
inline const QString TituloFichas = QStringLiteral("Logs das Fichas");

TVista VistaDoTitulo(const QString &titulo);
QString Titulo(TVista vista);
// ANOTACOES, TURNOS or LOG; "" for none.
QString Coluna(TVista vista);

// The turn log as the master reads it: the players' parts ("<PDJ>" … "</PDJ>") left out,
// the master's kept without their marks. From a "<PDJ>" without its closing mark the
// text stays as it is.
QString VistaMestre(const QString &turnos);

// The counter when a view opens: for the notes their length and the room the house rules
// leave of 65000 ("120/64870"); for a log its length and "/60000".
QString ContadorAbertura(TVista vista, qsizetype tamanho);
// The counter while the notes are edited: their length and 4294967295 less the house
// rules ("/4294967295" for a log). It only informs: nothing is cut.
QString ContadorEdicao(TVista vista, qsizetype tamanho);

// Question 209's text for a log view; "" for the notes.
QString PerguntaLimpar(TVista vista);

// The text a view opens with: the notes as held (Campanha().vNotas), the turn log in the
// master's view, the sheet log as stored. Throws when a log cannot be read.
QString Carrega(TVista vista);

// Stores the notes beside the house rules as they are stored now (read just before), so
// rules saved meanwhile by the campaign form are kept; on success the campaign's notes
// and rules in memory follow. Throws when the server did not store them.
void SalvaNotas(const QString &notas);

// Sets the log of that view to Null. Throws when the server refused.
void LimpaLog(TVista vista);

}
