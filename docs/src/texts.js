// The live viewer's own texts, by id, that come from no C++ table: what the page says around the
// program's picture (the numbers panel, the note of a load kept until the module is ready, the
// saving and the address). One object, so that a catalogue can take them over in one go.
export default Object.freeze({
    loadKept: 'файлы будут прочитаны, когда программа загрузится',
    numbersTitle: 'числа: вершины и прочитанное из файлов',
    verticesCaption: 'вершины фигуры (после преобразований) и их пиксели',
    vertexNumber: '№',
    noValue: '—',
    readingCaption: 'прочитано из файла вершин, по строкам',
    readingLine: 'строка',
    readingNumbers: 'числа',
    matrixCaption: 'матрица, как её прочитал загрузчик',
    matrixCut: '- : цифры кончились',
    matrixCutAt: (line) => `- : цифры кончились, файл обрезан на 1000 байтах (строка ${line})`,
});
